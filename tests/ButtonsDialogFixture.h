// The built plug-in's "Mouse buttons" dialog, reached from the setup
// dialog's system menu, on a Japanese system: the setup dialog's fixture,
// with the new dialog's lists read and chosen as a user does.
#pragma once

#include "InputNames.h"
#include "SetupDialogFixture.h"

inline constexpr int mouseButtonsCommand = IDM_MOUSE_BUTTONS;
inline constexpr int defaultsButton = IDC_BUTTONS_DEFAULTS;

class ButtonsDialogTest : public SetupDialogTest {
protected:
    // Opens the setup dialog, then the "Mouse buttons" dialog from its
    // system menu, as choosing the item does.
    HWND OpenButtons()
    {
        if (!dialog && !OpenSetup()) return NULL;
        SendMessageW(dialog, WM_SYSCOMMAND, mouseButtonsCommand, 0);
        return FindButtons();
    }

    HWND FindButtons()
    {
        std::vector<HWND> found = ThreadDialogsTitled(japaneseButtonsTexts.title);
        EXPECT_LE(found.size(), 1u) << "one at a time";
        buttons = found.empty() ? NULL : found[0];
        return buttons;
    }

    int Role(int input) const
    {
        return static_cast<int>(SendDlgItemMessageW(buttons, roleLists[input], CB_GETCURSEL, 0, 0));
    }
    void Choose(int input, int role) const
    {
        SendDlgItemMessageW(buttons, roleLists[input], CB_SETCURSEL, static_cast<WPARAM>(role), 0);
    }
    void ClickInButtons(int id) const { ClickOn(GetDlgItem(buttons, id)); }

    std::string Roles() const
    {
        std::string roles;
        for (int input = 0; input < listedInputs; ++input) roles += static_cast<char>('0' + Role(input));
        return roles;
    }
    // The [buttons] section of the file, one digit a key, '-' for an absent key.
    std::string FileRoles() const
    {
        std::string roles;
        for (const char* key : roleKeys) {
            std::string value = IniValue(plugin.IniPath(), "buttons", key);
            roles += value == "(absent)" ? "-" : value;
        }
        return roles;
    }

    HWND buttons = NULL;
};
