// Where in the client's main window an input happens, for its role: anywhere
// (what every input does unless a pane says otherwise), or over one of the
// three panes the client names, each of which may give an input a role of
// its own.
#pragma once

#include "settings/TableRows.h"

#include <iterator>

// In the order of the dialogs' Where list and of the settings file's
// sections.
enum RolePlace {
    placeAnywhere,
    placeTree,     // the folder tree
    placeList,     // the mail list
    placePreview,  // the preview of the message
    placeCount
};
constexpr int paneCount = placeCount - 1;

// One row per place, in the order of RolePlace: the settings file's sections
// of its buttons and of its gestures, and its name in the dialogs' Where
// list, in Japanese and in English.
struct PlaceRow {
    RolePlace place;
    const wchar_t* buttonsSection;
    const wchar_t* gesturesSection;
    const wchar_t* japanese;
    const wchar_t* english;
};

inline constexpr PlaceRow placeRows[] = {
    {placeAnywhere, L"buttons", L"gestures", L"メイン ウィンドウのどこでも", L"Anywhere in the main window"},
    {placeTree, L"buttons.tree", L"gestures.tree", L"フォルダー ツリー", L"Folder tree"},
    {placeList, L"buttons.list", L"gestures.list", L"メール リスト", L"Mail list"},
    {placePreview, L"buttons.preview", L"gestures.preview", L"プレビュー", L"Preview"},
};

constexpr RolePlace RowValue(const PlaceRow& row) { return row.place; }

static_assert(std::size(placeRows) == placeCount, "a row for each RolePlace");
static_assert(RowsInEnumOrder(placeRows), "the place rows in the order of RolePlace");

