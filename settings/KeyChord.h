// The keys a mouse input can press: one key with any of Ctrl, Shift and
// Alt, such as Delete, Ctrl+R or Ctrl+Shift+F, and their names in the
// settings file and the "Mouse buttons" dialog.
#pragma once

#include <windows.h>

struct KeyChord {
    WORD key;  // a virtual-key code; 0 for no keys
    bool ctrl;
    bool shift;
    bool alt;

    bool operator==(const KeyChord& other) const
    {
        return key == other.key && ctrl == other.ctrl && shift == other.shift && alt == other.alt;
    }
    bool operator!=(const KeyChord& other) const { return !(*this == other); }
};

inline constexpr KeyChord noKeys = {0, false, false, false};

// The longest name, "Ctrl+Shift+Alt+PageDown", fits with room to spare.
const int keyChordNameUnits = 32;

// Reads the modifiers, then the key (always last), joined by '+', without
// regard to case or to the modifiers' order, with blanks around each part
// ignored: "shift + ctrl+delete" is Ctrl+Shift+Delete. False, with the
// chord left as it was, for anything else: an unknown name, a modifier
// alone, two keys, a modifier twice, an empty text.
bool ReadKeyChord(const wchar_t* text, KeyChord& chord);

// The chord's name, in the canonical form: Ctrl, Shift and Alt in that
// order, then the key's name ("Ctrl+Shift+Delete"); empty for no keys.
void NameKeyChord(const KeyChord& chord, wchar_t (&name)[keyChordNameUnits]);

// Whether the virtual key has a name, and so can be a chord's key.
bool IsNamedKey(WORD key);
