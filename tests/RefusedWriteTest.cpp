// A settings file that refuses the dialogs' writes, as a read-only file or
// a folder under Program Files does: OK says so once while the client runs,
// naming the file, and the choice holds, to be written as soon as the file
// takes it. The refusal is put into the plug-in's own profile writes.
#include "ButtonsDialogFixture.h"
#include "ImportPatch.h"
#include "Utf.h"

namespace {

class RefusedWriteTest : public ButtonsDialogTest {
protected:
    void RefuseEveryWrite()
    {
        FailProfileWrites(-1, ERROR_ACCESS_DENIED);
        refusal = std::make_unique<ImportPatch>(
            GetModuleHandleA("bkPalvenor.dll"), "kernel32.dll", "WritePrivateProfileStringW",
            FailingWritePrivateProfileStringW);
        ASSERT_TRUE(refusal->Applied());
    }

    std::unique_ptr<ImportPatch> refusal;
};

TEST_F(RefusedWriteTest, OkSaysSoOnceAndTheChoiceIsWrittenWhenTheFileTakesIt)
{
    StartWith({"1", "0", "0", "0"});
    RefuseEveryWrite();
    ASSERT_NE(OpenSetup(), nullptr);
    HWND setup = dialog;
    Click(IDC_NEXT_UNREAD);  // on: now off
    Click(IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(setup); }));

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const CapturedBox& box = boxes.Boxes()[0];
    EXPECT_NE(box.wideText.find(Utf16(plugin.IniPath())), std::wstring::npos) << "the file is named";
    EXPECT_NE(box.wideText.find(L"終了するまで"), std::wstring::npos) << "until the exit";
    EXPECT_EQ(box.wideCaption, japaneseTexts.warningCaption);
    EXPECT_EQ(box.owner, setup);
    EXPECT_EQ(box.icon, LoadIcon(NULL, IDI_WARNING));
    EXPECT_GT(FailedProfileWrites(), 0);
    EXPECT_EQ(Ini("send_ctrlspace"), "1");

    dialog = NULL;
    ASSERT_NE(OpenButtons(), nullptr);
    EXPECT_FALSE(Checked(IDC_NEXT_UNREAD)) << "the choice holds";
    Choose(0, 0);
    ClickInButtons(IDOK);
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); }));
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "told once only";

    refusal->Remove();  // the file takes writes again
    Click(IDCANCEL);
    EXPECT_EQ(plugin.OnExit(), 0);
    EXPECT_EQ(Ini("send_ctrlspace"), "0") << "the exit wrote the refused choice";
    EXPECT_EQ(FileRoles().substr(0, 1), "0");
}

}  // namespace
