// Checks, before any test runs, that Wine draws the plug-in's dialogs with
// real fonts: every dialog of the built DLL, in both languages, made from
// its template as the plug-in makes it, must get a face that has a glyph for
// every character of every text the user reads in it, and the caption
// buttons and the menus' marks must get Marlett. Without the fonts every
// glyph is a box, and a test that measures a label measures boxes.
// Prints what is missing and exits 1; prints nothing and exits 0 when all is
// there. Run in the Wine prefix of a test session.
#include "UserTexts.h"
#include "resources/resource.h"

#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include <wchar.h>

namespace {

int problems = 0;

std::string Utf8(const std::wstring& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, NULL, 0, NULL, NULL);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], size, NULL, NULL);
    bytes.resize(static_cast<size_t>(size > 0 ? size - 1 : 0));
    return bytes;
}

void Report(const std::string& problem)
{
    if (problems++ == 0) fprintf(stderr, "The fonts a user's Windows has are missing from Wine:\n");
    fprintf(stderr, "  %s\n", problem.c_str());
}

std::wstring FaceRequested(HFONT font)
{
    LOGFONTW logFont = {};
    GetObjectW(font, sizeof logFont, &logFont);
    return logFont.lfFaceName;
}

// The family of the font file that draws the text: GetTextFace gives back
// the name asked for when a substitute stands in for it.
std::wstring FaceDrawnWith(HDC dc)
{
    UINT size = GetOutlineTextMetricsW(dc, 0, NULL);
    if (size == 0) {
        wchar_t face[LF_FACESIZE] = L"";
        GetTextFaceW(dc, LF_FACESIZE, face);
        return face;
    }
    std::vector<BYTE> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    GetOutlineTextMetricsW(dc, size, metrics);
    return reinterpret_cast<const wchar_t*>(buffer.data() +
                                            reinterpret_cast<UINT_PTR>(metrics->otmpFamilyName));
}

// The families that the system draws a character with when the face has
// none (its SystemLink), as the text functions do: Windows' own Tahoma has
// the arrows, Wine's draws them from the Japanese font linked to it.
std::vector<std::wstring> LinkedFamilies(const std::wstring& face)
{
    wchar_t links[4096] = L"";
    DWORD size = sizeof links - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink",
                     face.c_str(), RRF_RT_REG_MULTI_SZ, NULL, links, &size) != ERROR_SUCCESS)
        return {};
    std::vector<std::wstring> families;
    for (const wchar_t* link = links; *link; link += lstrlenW(link) + 1) {
        const wchar_t* comma = wcschr(link, L',');
        if (comma) families.push_back(comma + 1);
    }
    return families;
}

// The characters of the text that have no glyph in the font selected.
std::wstring WithoutGlyphs(HDC dc, const std::wstring& text)
{
    std::vector<WORD> glyphs(text.size());
    DWORD mapped = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                    GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring missing;
    for (size_t i = 0; i < text.size(); ++i)
        if (mapped == GDI_ERROR || glyphs[i] == 0xFFFF) missing += text[i];
    return missing;
}

// What none of the families linked to the face has a glyph for.
std::wstring MissingFromLinkedFonts(HDC dc, const std::wstring& missing)
{
    std::wstring left = missing;
    for (const std::wstring& family : LinkedFamilies(FaceDrawnWith(dc))) {
        if (left.empty()) break;
        LOGFONTW linked = {};
        linked.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(linked.lfFaceName, family.c_str(), LF_FACESIZE);
        HFONT font = CreateFontIndirectW(&linked);
        HDC probe = CreateCompatibleDC(NULL);
        HGDIOBJ previous = SelectObject(probe, font);
        left = WithoutGlyphs(probe, left);
        SelectObject(probe, previous);
        DeleteDC(probe);
        DeleteObject(font);
    }
    return left;
}

// Every character of the text that is drawn (line breaks are not) has a
// glyph in the font, or in a font that the system links to it.
void ExpectGlyphs(HFONT font, const std::wstring& text, const char* where)
{
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ previous = SelectObject(dc, font);
    std::wstring drawn;
    for (wchar_t c : text)
        if (c != L'\n' && c != L'\r') drawn += c;
    std::wstring missing = WithoutGlyphs(dc, drawn);
    if (!missing.empty()) missing = MissingFromLinkedFonts(dc, missing);
    if (!missing.empty()) {
        char codes[16];
        snprintf(codes, sizeof codes, "U+%04X", static_cast<unsigned>(missing[0]));
        Report(std::string(where) + ": the font \"" + Utf8(FaceRequested(font)) + "\" (drawn with \"" +
               Utf8(FaceDrawnWith(dc)) + "\") has no glyph for \"" + Utf8(missing) + "\" (" + codes +
               "...) of \"" + Utf8(drawn) + "\"");
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
}

INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The dialog made from the module's template in the language, or null.
HWND CreateDialogFrom(HMODULE module, int dialog, WORD language)
{
    HRSRC resource = FindResourceExW(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                     MAKEINTRESOURCEW(dialog), language);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : NULL;
    if (!loaded) return NULL;
    return CreateDialogIndirectParamW(GetModuleHandleW(NULL),
                                      static_cast<const DLGTEMPLATE*>(LockResource(loaded)), NULL,
                                      NoDialogProcedure, 0);
}

// The dialog's font has a glyph for each of its labels and for each text
// the plug-in puts into it later.
void CheckDialog(HMODULE module, int dialog, WORD language, const char* name,
                 const std::vector<const wchar_t*>& laterTexts)
{
    HWND window = CreateDialogFrom(module, dialog, language);
    if (!window) {
        Report(std::string(name) + ": no such dialog in the plug-in");
        return;
    }
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[512] = L"";
        GetWindowTextW(child, text, 512);
        if (text[0]) ExpectGlyphs(font, text, name);
    }
    for (const wchar_t* text : laterTexts) ExpectGlyphs(font, text, name);
    DestroyWindow(window);
}

// The system's own fonts: the caption's, the menus' and the boxes'.
void CheckSystemFonts(const UserTexts& texts, const ButtonsDialogTexts& buttons, const char* name)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT caption = CreateFontIndirectW(&metrics.lfCaptionFont);
    HFONT menu = CreateFontIndirectW(&metrics.lfMenuFont);
    HFONT message = CreateFontIndirectW(&metrics.lfMessageFont);
    std::string where = std::string("the system fonts, ") + name;
    ExpectGlyphs(caption, buttons.title, where.c_str());
    ExpectGlyphs(menu, buttons.menuItem, where.c_str());
    for (const wchar_t* text : {texts.warningCaption, texts.sideButtonWarning, texts.backspaceWarning,
                                texts.versionBox})
        ExpectGlyphs(message, text, where.c_str());
    DeleteObject(caption);
    DeleteObject(menu);
    DeleteObject(message);
}

// The font asked for by that name is drawn with the family named.
void ExpectDrawnWith(const wchar_t* name, BYTE charset, const wchar_t* family, const char* use)
{
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, 0, 0, 0, 0, name);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ previous = SelectObject(dc, font);
    std::wstring face = FaceDrawnWith(dc);
    if (face != family)
        Report("the font \"" + Utf8(name) + "\" of " + use + " is drawn with \"" + Utf8(face) +
               "\", not with \"" + Utf8(family) + "\"");
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
}

std::vector<const wchar_t*> SetupTexts(const UserTexts& texts)
{
    return {texts.nextUnread, texts.triggerMiddle, texts.triggerBackspace, texts.sideUpDown,
            texts.sideSwap, texts.ok, texts.cancel};
}

std::vector<const wchar_t*> ButtonsTexts(const ButtonsDialogTexts& texts)
{
    std::vector<const wchar_t*> all(std::begin(texts.inputs), std::end(texts.inputs));
    all.insert(all.end(), std::begin(texts.roles), std::end(texts.roles));
    for (const wchar_t* text : {texts.repeat, texts.note, texts.defaults, texts.ok, texts.cancel})
        all.push_back(text);
    return all;
}

std::vector<const wchar_t*> GesturesTexts(const GesturesDialogTexts& texts)
{
    std::vector<const wchar_t*> all(std::begin(texts.gestures), std::end(texts.gestures));
    all.push_back(texts.useGestures);
    return all;
}

}  // namespace

int main()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\') --length;
    std::wstring dll = std::wstring(path, length) + L"bkPalvenor.dll";
    HMODULE module = LoadLibraryExW(dll.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        fprintf(stderr, "The font check cannot read %s (error %lu)\n", Utf8(dll).c_str(),
                GetLastError());
        return 1;
    }
    const WORD japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    const WORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    char codePage[64];
    snprintf(codePage, sizeof codePage, "on code page %u", GetACP());
    std::string in = codePage;
    CheckDialog(module, IDD_SETUP, japanese, ("the Japanese setup dialog " + in).c_str(),
                SetupTexts(japaneseTexts));
    CheckDialog(module, IDD_SETUP, english, ("the English setup dialog " + in).c_str(),
                SetupTexts(englishTexts));
    CheckDialog(module, IDD_BUTTONS, japanese, ("the Japanese Mouse buttons dialog " + in).c_str(),
                ButtonsTexts(japaneseButtonsTexts));
    CheckDialog(module, IDD_BUTTONS, english, ("the English Mouse buttons dialog " + in).c_str(),
                ButtonsTexts(englishButtonsTexts));
    // The gestures' rows and the label have the arrows, which not every
    // font has.
    CheckDialog(module, 103, japanese, ("the Japanese Gestures dialog " + in).c_str(),
                GesturesTexts(japaneseGesturesTexts));
    CheckDialog(module, 103, english, ("the English Gestures dialog " + in).c_str(),
                GesturesTexts(englishGesturesTexts));
    // On another code page the system draws Japanese through the fonts it
    // links to its own, which the glyph lookup does not follow.
    if (GetACP() == 932)
        CheckSystemFonts(japaneseTexts, japaneseButtonsTexts, ("in Japanese " + in).c_str());
    CheckSystemFonts(englishTexts, englishButtonsTexts, ("in English " + in).c_str());
    // The caption buttons and the menus' check marks and arrows are
    // Marlett's glyphs: another face draws them as the letters "0 1 r".
    ExpectDrawnWith(L"Marlett", SYMBOL_CHARSET, L"Marlett", "the caption buttons and the menus' marks");
    // Outside Japan the English dialog's "MS Shell Dlg" is Tahoma, which a
    // test measuring its labels must measure.
    if (GetACP() != 932) ExpectDrawnWith(L"MS Shell Dlg", DEFAULT_CHARSET, L"Tahoma", "the English dialogs");
    FreeLibrary(module);
    if (problems > 0)
        fprintf(stderr, "Install the packages fonts-wine and fonts-ipafont-gothic (./scripts/test "
                        "does), and map the Japanese fonts to IPA P Gothic.\n");
    return problems > 0 ? 1 : 0;
}
