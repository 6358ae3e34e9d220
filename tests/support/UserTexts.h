// Every text the plug-in shows its user, in both of the languages it speaks,
// written out as the user must read them, so that the tests hold the
// plug-in to them rather than to its own tables.
#pragma once

#include <windows.h>

#include <type_traits>

// The setup dialog's title, the same in both languages.
inline constexpr char dialogTitle[] = "bkPalvenor Ver 2.0";
inline constexpr wchar_t dialogTitleW[] = L"bkPalvenor Ver 2.0";

// Who the plug-in is, in the client's plug-in list: ASCII in both languages.
inline constexpr char pluginListName[] = "Becky! Palvenor Plugin";
inline constexpr char pluginListVendor[] = "Program Team SELVANTO";
inline constexpr char pluginListVersion[] = "2.0";

// The version, as the file's properties show it.
inline constexpr wchar_t fileVersionText[] = L"2.0";
inline constexpr WORD fileVersionMajor = 2, fileVersionMinor = 0;

// The boxes whose texts are the same in both languages: the caption names
// what failed, and the text of the two error boxes is "error".
inline constexpr char versionBoxCaption[] = "version check error.";
inline constexpr char hookFailureCaption[] = "hook failure.";
inline constexpr char missingWindowsCaption[] = "can not get window handle.";
inline constexpr char errorBoxText[] = "error";

struct UserTexts {
    // The setup dialog's labels.
    const wchar_t* nextUnread;
    const wchar_t* triggerMiddle;
    const wchar_t* triggerBackspace;
    const wchar_t* sideUpDown;
    const wchar_t* sideSwap;
    const wchar_t* ok;
    const wchar_t* cancel;
    // The two warnings the dialog shows, under one caption.
    const wchar_t* warningCaption;
    const wchar_t* sideButtonWarning;
    const wchar_t* backspaceWarning;
    // The box that refuses a client older than 2.05.00.
    const wchar_t* versionBox;
    // The description in the client's plug-in list, as text; the record
    // holds it in code page 932, where the English one is plain ASCII.
    const wchar_t* description;
};

inline constexpr UserTexts japaneseTexts = {
    L"以下のキーのクリックで次の未読へと進む",
    L"マウスの中央キー",
    L"BS (Backspace)",
    L"サイドボタンでメールリストに上下キーを送る",
    L"サイドボタンの機能を入れ替える",
    L"OK",
    L"ｷｬﾝｾﾙ",
    L"注意",
    L"この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
    L"コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
    L"ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。",
    L"BS (Backspace) で次の未読へと進むようになります。マウスの\n"
    L"任意のボタンに BS (Backspace) を設定してください。",
    L"bkPalvenor は B2 の Ver 2.05.00 以降でないと動作しません。",
    L"mail をマウスだけで読めるようになります。",
};

inline constexpr UserTexts englishTexts = {
    L"Go to the next unread message with",
    L"Middle button",
    L"BS (Backspace)",
    L"Move through the mail list with the side buttons",
    L"Swap the side buttons",
    L"OK",
    L"Cancel",
    L"Caution",
    L"If your mouse's software turns the side buttons\n"
    L"into ALT+Left and ALT+Right, remove ALT+Left\n"
    L"and ALT+Right from the commands GoBack and\n"
    L"GoFoward under the shortcut keys of Tools,\n"
    L"General settings. Otherwise they do not work\n"
    L"properly.",
    L"BS (Backspace) now goes to the next unread message too.\n"
    L"Assign BS (Backspace) to a mouse button in your mouse's software.",
    L"bkPalvenor works only with B2 version 2.05.00 or later.",
    L"Lets you read mail with the mouse alone.",
};

// The "Mouse buttons" dialog and the item of the setup dialog's system menu
// that opens it.
struct ButtonsDialogTexts {
    const wchar_t* menuItem;
    const wchar_t* title;
    // The labels of the five inputs' lists, in order: middle, back, forward,
    // tilt left, tilt right.
    const wchar_t* inputs[5];
    const wchar_t* repeat;
    const wchar_t* note;
    const wchar_t* defaults;
    const wchar_t* ok;
    const wchar_t* cancel;
    // Each list's items, in the order of the roles' numbers 0 to 4.
    const wchar_t* roles[5];
};

// How many inputs the dialog lists, and how many roles each list offers.
inline constexpr int listedInputs = std::extent<decltype(ButtonsDialogTexts::inputs)>::value;
inline constexpr int offeredRoles = std::extent<decltype(ButtonsDialogTexts::roles)>::value;

inline constexpr ButtonsDialogTexts japaneseButtonsTexts = {
    L"マウスのボタン(&B)...",
    L"マウスのボタン",
    {L"中ボタン", L"戻るボタン", L"進むボタン", L"ホイールを左に倒す", L"ホイールを右に倒す"},
    L"押したままにするとくり返す(&R)",
    L"次の未読メールへの移動と一覧の移動は、設定で有効にしているときだけ働きます。",
    L"既定に戻す",
    L"OK",
    L"キャンセル",
    {L"なし", L"次の未読メールへ", L"戻るボタンの動き", L"進むボタンの動き", L"キーを押す"},
};

inline constexpr ButtonsDialogTexts englishButtonsTexts = {
    L"Mouse &buttons...",
    L"Mouse buttons",
    {L"Middle button", L"Back button", L"Forward button", L"Tilt the wheel left",
     L"Tilt the wheel right"},
    L"&Repeat while held",
    L"Going to the next unread message and moving in the list act only while switched on in the setup.",
    L"Defaults",
    L"OK",
    L"Cancel",
    {L"Nothing", L"Go to the next unread message", L"Move like the back button",
     L"Move like the forward button", L"Press keys"},
};

// The "Gestures" dialog and the item of the setup dialog's system menu that
// opens it; its Defaults, OK and Cancel, and its lists' roles, read as the
// Mouse buttons dialog's do.
struct GesturesDialogTexts {
    const wchar_t* menuItem;
    const wchar_t* title;
    const wchar_t* useGestures;
    // The labels of the eight gestures' rows, in order: L R U D DL DR UL UR;
    // then of the wheel down, the wheel up and the left click while the
    // right button is held.
    const wchar_t* gestures[11];
};

inline constexpr int listedGestures = std::extent<decltype(GesturesDialogTexts::gestures)>::value;

inline constexpr GesturesDialogTexts japaneseGesturesTexts = {
    L"マウス ジェスチャー(&G)...",
    L"マウス ジェスチャー",
    L"右ボタンでジェスチャーを描く(&U)",
    {L"← 左", L"→ 右", L"↑ 上", L"↓ 下", L"↓← 下、左", L"↓→ 下、右", L"↑← 上、左", L"↑→ 上、右",
     L"右ボタン＋ホイール↓", L"右ボタン＋ホイール↑", L"右ボタン＋左クリック"},
};

inline constexpr GesturesDialogTexts englishGesturesTexts = {
    L"&Gestures...",
    L"Gestures",
    L"&Use gestures with the right button",
    {L"← Left", L"→ Right", L"↑ Up", L"↓ Down", L"↓← Down, left", L"↓→ Down, right", L"↑← Up, left",
     L"↑→ Up, right", L"Right button + wheel down", L"Right button + wheel up", L"Right button + left click"},
};

// The Where list that both role dialogs have at the top: its label, its
// places in order (anywhere in the main window, the folder tree, the mail
// list, the preview), and the item that a pane's role lists begin with.
struct PlaceTexts {
    const wchar_t* where;
    const wchar_t* places[4];
    const wchar_t* asAnywhere;
};

inline constexpr int listedPlaces = std::extent<decltype(PlaceTexts::places)>::value;

inline constexpr PlaceTexts japanesePlaceTexts = {
    L"場所(&W)",
    {L"メイン ウィンドウのどこでも", L"フォルダー ツリー", L"メール リスト", L"プレビュー"},
    L"どこでもと同じ",
};

inline constexpr PlaceTexts englishPlaceTexts = {
    L"&Where",
    {L"Anywhere in the main window", L"Folder tree", L"Mail list", L"Preview"},
    L"As anywhere",
};
