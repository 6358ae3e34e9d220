/*
 * Translates key chords between text and KeyChord in both directions, using the same constant
 * tables of key and modifier names for each. Reading cuts the text at each '+', takes every part
 * before the last as a modifier and the last as the key. Writing puts the modifiers first in table
 * order, then the key. No state is kept between calls.
 */
#include "settings/KeyChord.h"

#include <wchar.h>

namespace {

struct NamedKey {
    const wchar_t* name;
    WORD key;
};

// The keys with names besides the letters, the digits and F1 to F24.
const NamedKey namedKeys[] = {
    {L"Space", VK_SPACE},       {L"Enter", VK_RETURN},   {L"Tab", VK_TAB},
    {L"Backspace", VK_BACK},    {L"Escape", VK_ESCAPE},  {L"Delete", VK_DELETE},
    {L"Insert", VK_INSERT},     {L"Home", VK_HOME},      {L"End", VK_END},
    {L"PageUp", VK_PRIOR},      {L"PageDown", VK_NEXT},  {L"Up", VK_UP},
    {L"Down", VK_DOWN},         {L"Left", VK_LEFT},      {L"Right", VK_RIGHT},
};

// The values index modifierNames here and held in NameKeyChord, so all three must keep one order.
// noModifier serves both as their count and as the answer for an unknown name.
enum Modifier { ctrlModifier, shiftModifier, altModifier, noModifier };
const wchar_t* const modifierNames[] = {L"Ctrl", L"Shift", L"Alt"};

// Gives a reference, so that ReadKeyChord can test and set the same flag. noModifier would fall to
// Alt, so it must be ruled out first.
bool& ModifierOf(KeyChord& chord, Modifier modifier)
{
    switch (modifier) {
    case ctrlModifier: return chord.ctrl;
    case shiftModifier: return chord.shift;
    default: return chord.alt;
    }
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// A part of a chord's text, between two '+' or an end, without its blanks.
struct Part {
    const wchar_t* begin;
    size_t length;
};

Part TrimmedPart(const wchar_t* begin, const wchar_t* end)
{
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
    return {begin, static_cast<size_t>(end - begin)};
}

bool PartIs(Part part, const wchar_t* name)
{
    // The part is not null-terminated, and the length test keeps a mere beginning such as "Del"
    // from matching "Delete".
    return wcslen(name) == part.length && _wcsnicmp(part.begin, name, part.length) == 0;
}

Modifier ModifierNamed(Part part)
{
    for (int modifier = 0; modifier < noModifier; ++modifier)
        if (PartIs(part, modifierNames[modifier])) return static_cast<Modifier>(modifier);
    return noModifier;
}

// A number from 1 to 24 after the "F", and nothing else.
WORD FunctionKeyNamed(Part part)
{
    if (part.length < 2 || part.length > 3 || (part.begin[0] != L'F' && part.begin[0] != L'f'))
        return 0;
    int number = 0;
    for (size_t i = 1; i < part.length; ++i) {
        if (part.begin[i] < L'0' || part.begin[i] > L'9') return 0;
        number = number * 10 + (part.begin[i] - L'0');
    }
    // A leading zero is refused, so "F01" names no key; "F12" gives 12, hence VK_F1 + 11.
    if (part.begin[1] == L'0' || number < 1 || number > 24) return 0;
    return static_cast<WORD>(VK_F1 + number - 1);
}

// The key's virtual-key code, or 0 when the part names no key.
WORD KeyNamed(Part part)
{
    if (part.length == 1) {
        wchar_t c = part.begin[0];
        // Virtual-key codes of letters and digits equal their uppercase ASCII characters, so the
        // character itself is the code.
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        if ((c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')) return c;
        return 0;
    }
    for (const NamedKey& named : namedKeys)
        if (PartIs(part, named.name)) return named.key;
    return FunctionKeyNamed(part);
}

}  // namespace

bool ReadKeyChord(const wchar_t* text, KeyChord& chord)
{
    // Filled apart from the caller's chord, which is assigned only once every part has read.
    KeyChord read = noKeys;
    const wchar_t* begin = text;
    for (;;) {
        const wchar_t* plus = wcschr(begin, L'+');
        Part part = TrimmedPart(begin, plus ? plus : begin + wcslen(begin));
        if (!plus) {
            // An empty last part, as in "Ctrl+", names no key and fails here.
            read.key = KeyNamed(part);
            if (!read.key) return false;
            chord = read;
            return true;
        }
        Modifier modifier = ModifierNamed(part);
        if (modifier == noModifier || ModifierOf(read, modifier)) return false;
        ModifierOf(read, modifier) = true;
        begin = plus + 1;
    }
}

void NameKeyChord(const KeyChord& chord, wchar_t (&name)[keyChordNameUnits])
{
    name[0] = L'\0';
    if (!chord.key) return;
    const bool held[] = {chord.ctrl, chord.shift, chord.alt};
    for (int modifier = 0; modifier < noModifier; ++modifier) {
        if (!held[modifier]) continue;
        wcscat(name, modifierNames[modifier]);
        wcscat(name, L"+");
    }
    // The prefixes take at most 15 units ("Ctrl+Shift+Alt+"), leaving 17 for the key's name and
    // terminator.
    wchar_t* keyName = name + wcslen(name);
    if ((chord.key >= 'A' && chord.key <= 'Z') || (chord.key >= '0' && chord.key <= '9')) {
        keyName[0] = static_cast<wchar_t>(chord.key);
        keyName[1] = L'\0';
    } else if (chord.key >= VK_F1 && chord.key <= VK_F24) {
        wsprintfW(keyName, L"F%d", chord.key - VK_F1 + 1);
    } else {
        for (const NamedKey& named : namedKeys)
            if (named.key == chord.key) wcscpy(keyName, named.name);
    }
}

// Accepts the same keys as KeyNamed and NameKeyChord; a new range of keys has to be added to all
// three.
bool IsNamedKey(WORD key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || (key >= VK_F1 && key <= VK_F24))
        return true;
    for (const NamedKey& named : namedKeys)
        if (named.key == key) return true;
    return false;
}
