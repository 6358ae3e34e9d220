// What the stand-in's windows and its client code share.
#pragma once

#include "StandInHost.h"

#include <windows.h>

// Runs what waits at that place of the client's code, if anything.
void RunClientCodeAt(ClientCode place);

// The client's own hooks, with its windows: they come before any plug-in's
// in the chain. Removing them forgets every action still waiting.
void InstallClientHooks();
void RemoveClientHooks();

// The list's mouse messages (recorded, and the drop of a right drag, which
// the list takes itself: true for it), its context menus and its drags.
bool RecordListMouseMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
void OpenListContextMenu(HWND owner, LPARAM screenPoint);
void StartRightDrag(HWND list);
void ResetListMouseRecords();
