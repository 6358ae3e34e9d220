// A wheel's deltas summed into notches of 120: a high-resolution wheel sends
// less than a notch a message, and a notch acts once however it came.
#pragma once

struct WheelNotches {
    int sum;  // what is left over of the deltas, short of a notch, signed
};

// Adds the delta: the full notches it completes, signed as the delta, with
// what is left over kept. A delta the other way starts the sum again.
int AddWheelDelta(WheelNotches& wheel, int delta);
