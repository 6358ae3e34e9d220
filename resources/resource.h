// Identifiers of the plug-in's resources, shared by bkPalvenor.rc and the code.
#pragma once

// The setup dialog.
#define IDD_SETUP 101

#define IDC_NEXT_UNREAD 1000
#define IDC_SIDE_UPDOWN 1001
#define IDC_SIDE_SWAP 1002
#define IDC_TRIGGER_MIDDLE 1003
#define IDC_TRIGGER_BACKSPACE 1004

// The item that the setup dialog adds to its system menu for the "Mouse
// buttons" dialog. A system command: its low four bits are zero.
#define IDM_MOUSE_BUTTONS 0x0100

// The "Mouse buttons" dialog: the place the rows are for, a drop-down list
// of roles for each native input, in the order of the inputs, and whether a
// held side button repeats.
#define IDD_BUTTONS 102

#define IDC_ROLE_MIDDLE 1101
#define IDC_ROLE_BACK 1102
#define IDC_ROLE_FORWARD 1103
#define IDC_ROLE_TILT_LEFT 1104
#define IDC_ROLE_TILT_RIGHT 1105
#define IDC_BUTTONS_NOTE 1106
#define IDC_BUTTONS_REPEAT 1107
// The Where list above the rows, which chooses the place whose roles they
// show, and its label.
#define IDC_BUTTONS_WHERE 1108
#define IDC_LABEL_BUTTONS_WHERE 1109
#define IDC_BUTTONS_DEFAULTS 1110
// The lists' labels. Not the usual -1: a dialog with a child of id 0xFFFF
// reads, to tools and tests alike, as a message box with its text.
#define IDC_LABEL_MIDDLE 1121
#define IDC_LABEL_BACK 1122
#define IDC_LABEL_FORWARD 1123
#define IDC_LABEL_TILT_LEFT 1124
#define IDC_LABEL_TILT_RIGHT 1125
// The key box beside each list: the keys that the input presses in the role
// "Press keys", in the order of the inputs.
#define IDC_KEYS_MIDDLE 1131
#define IDC_KEYS_BACK 1132
#define IDC_KEYS_FORWARD 1133
#define IDC_KEYS_TILT_LEFT 1134
#define IDC_KEYS_TILT_RIGHT 1135

// The item that the setup dialog adds, last, to its system menu for the
// "Gestures" dialog.
#define IDM_GESTURES 0x0110

// The "Gestures" dialog: the place the rows are for, whether the right
// button draws gestures, and for
// each gesture, in the order L R U D DL DR UL UR, then for the wheel rolled
// down and up and the left button clicked while the right one is held, its
// label, a drop-down list of roles and a key box.
#define IDD_GESTURES 103

#define IDC_GESTURES_ON 1201
#define IDC_GESTURES_DEFAULTS 1202
#define IDC_GESTURES_WHERE 1203
#define IDC_LABEL_GESTURES_WHERE 1204
#define IDC_ROLE_GESTURE_L 1211
#define IDC_ROLE_GESTURE_R 1212
#define IDC_ROLE_GESTURE_U 1213
#define IDC_ROLE_GESTURE_D 1214
#define IDC_ROLE_GESTURE_DL 1215
#define IDC_ROLE_GESTURE_DR 1216
#define IDC_ROLE_GESTURE_UL 1217
#define IDC_ROLE_GESTURE_UR 1218
#define IDC_KEYS_GESTURE_L 1221
#define IDC_KEYS_GESTURE_R 1222
#define IDC_KEYS_GESTURE_U 1223
#define IDC_KEYS_GESTURE_D 1224
#define IDC_KEYS_GESTURE_DL 1225
#define IDC_KEYS_GESTURE_DR 1226
#define IDC_KEYS_GESTURE_UL 1227
#define IDC_KEYS_GESTURE_UR 1228
#define IDC_LABEL_GESTURE_L 1231
#define IDC_LABEL_GESTURE_R 1232
#define IDC_LABEL_GESTURE_U 1233
#define IDC_LABEL_GESTURE_D 1234
#define IDC_LABEL_GESTURE_DL 1235
#define IDC_LABEL_GESTURE_DR 1236
#define IDC_LABEL_GESTURE_UL 1237
#define IDC_LABEL_GESTURE_UR 1238
#define IDC_ROLE_WHEEL_DOWN 1241
#define IDC_ROLE_WHEEL_UP 1242
#define IDC_ROLE_LEFT_CLICK 1243
#define IDC_KEYS_WHEEL_DOWN 1251
#define IDC_KEYS_WHEEL_UP 1252
#define IDC_KEYS_LEFT_CLICK 1253
#define IDC_LABEL_WHEEL_DOWN 1261
#define IDC_LABEL_WHEEL_UP 1262
#define IDC_LABEL_LEFT_CLICK 1263

// The label that shows, near the cursor, what the gesture being drawn is
// and does: a window of no code of its own, with one line of text.
#define IDD_GESTURE_LABEL 110
#define IDC_GESTURE_LABEL_TEXT 1301
