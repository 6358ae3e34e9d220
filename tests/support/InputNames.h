// The native inputs and the settings as the tests name them: the keys of the
// user's file and the controls of the Mouse buttons dialog, in the order of
// the inputs (middle, back, forward, tilt left, tilt right), written out
// here as the user's file and the dialog have them, once for every test.
#pragma once

#include "resources/resource.h"

// [main], in the file's order.
inline constexpr const char* mainKeys[] = {"send_ctrlspace", "send_ctrlspace_key", "send_updown",
                                           "send_updown_reverse"};

// [buttons]: each input's role, and its keys.
inline constexpr const char* roleKeys[] = {"middle", "back", "forward", "tilt_left", "tilt_right"};
inline constexpr const char* keysKeys[] = {"middle_keys", "back_keys", "forward_keys",
                                           "tilt_left_keys", "tilt_right_keys"};

// The Mouse buttons dialog: each input's drop-down list and key box.
inline constexpr int roleLists[] = {IDC_ROLE_MIDDLE, IDC_ROLE_BACK, IDC_ROLE_FORWARD,
                                    IDC_ROLE_TILT_LEFT, IDC_ROLE_TILT_RIGHT};
inline constexpr int keyBoxes[] = {IDC_KEYS_MIDDLE, IDC_KEYS_BACK, IDC_KEYS_FORWARD,
                                   IDC_KEYS_TILT_LEFT, IDC_KEYS_TILT_RIGHT};
