#include "dialogs/RefusedWriteNotice.h"

#include "resources/DisplayLanguage.h"
#include "settings/SettingsStore.h"

namespace {

bool told;

}  // namespace

const wchar_t* WarningCaption()
{
    return InDisplayLanguage(L"注意", L"Caution");
}

void TellOfRefusedWrite(HWND dialog)
{
    if (told) return;
    told = true;
    const wchar_t* format =
        InDisplayLanguage(L"設定ファイル %s に書き込めませんでした。\n"
                          L"選んだ設定は B2 を終了するまで有効です。",
                          L"The settings could not be written to the file %s.\n"
                          L"Your choice holds until you exit B2.");
    wchar_t text[2 * MAX_PATH + 160];
    wsprintfW(text, format, SettingsPath);
    // The client's windows stay usable under the box, so the client may
    // exit, and unload the plug-in, before it closes.
    MessageBoxW(dialog, text, WarningCaption(), MB_ICONWARNING);
}
