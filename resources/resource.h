// Identifiers of the plug-in's resources, shared by bkPalvenor.rc and the code.
#pragma once

#define IDD_SETUP 101

#define IDC_NEXT_UNREAD 1000
#define IDC_SIDE_UPDOWN 1001
#define IDC_SIDE_SWAP 1002
#define IDC_TRIGGER_MIDDLE 1003
#define IDC_TRIGGER_BACKSPACE 1004
