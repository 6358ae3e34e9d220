// The settings file: bkPalvenor.ini beside the plug-in module, section
// "main" for the four settings, "buttons" for the roles, the keys and the
// repeat of the mouse's native inputs, and "gestures" for whether the right
// button draws gestures and each gesture's role and keys; and for each pane
// (the folder tree, the list, the preview) "buttons.tree", "gestures.tree"
// and so on, for the roles and keys that it gives inputs and gestures of
// its own. Read and written through the platform's private-profile
// functions.
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"

#include <windows.h>

// The file's full path, fixed once at load, in UTF-16 so that any folder
// name works. Empty when the module's path is too long to name the file in
// 260 units: the settings then live in memory only, since a cut-short path
// names some other file and the platform looks for a bare or empty name in
// the Windows folder.
extern wchar_t SettingsPath[MAX_PATH];

// Whether the four settings, the buttons' roles and the gestures came from
// the file (or there was no file to read), so that values never read are
// never written over the user's file.
extern bool settingsLoaded;
extern bool buttonRolesLoaded;
extern bool gestureRolesLoaded;

// Derives the path from the module's own: its last '.' onward becomes ".ini",
// or ".ini" is appended when there is no '.'.
void SetSettingsPathFromModule(HINSTANCE module);

// Fills the settings, the buttons' roles and the gestures from the file;
// absent values take their defaults. A file that is locked is waited for a
// moment; if it stays locked or is refused, the defaults hold for this
// session and settingsLoaded stays false.
void LoadSettings();

// Reads the file, as LoadSettings does, when the settings or the roles in
// memory did not come from it (before the client's start, or after a failed
// read); if it still cannot be read, they stay as they are. Values the user
// chose that could not be written yet stay as the user chose them.
void LoadSettingsIfUnread();
// The same for the buttons' roles alone, or the gestures alone; the other
// sections stay as they are.
void LoadButtonRolesIfUnread();
void LoadGestureRolesIfUnread();

// What became of a write: done, or refused by the platform for another
// reason than a lock (a read-only file, a folder the user may not write),
// for one key at least.
enum WriteOutcome { writeDone, writeRefused };

// Writes all four settings, and leaves the other sections in the file as
// they are. A lock is waited out as the read waits it out. Values of any
// section whose write met a lock to the end, or was refused, are written
// again with every write, until one succeeds, and at the exit.
WriteOutcome SaveSettings();

// Writes the buttons' section or the gestures' section of anywhere in the
// main window, every key of it, as SaveSettings writes its; the panes'
// sections stay as they are.
WriteOutcome SaveButtonRoles();
WriteOutcome SaveGestureRoles();

// What the exit writes: the four settings if they came from the file, and
// whatever could not be written before.
void SaveSettingsAtExit();

// Stores and writes what the user chose in a dialog that showed the values
// given, the four settings, the buttons' roles or the gestures. When those had not come
// from the file, its section is read once more and only the values that the
// user changed are laid over it; if it still cannot be read, only those are
// written.
template <typename Values>
WriteOutcome StoreChosen(const Values& chosen, const Values& shown);
