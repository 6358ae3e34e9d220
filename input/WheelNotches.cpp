/*
 * Keeps no state itself: the remainder lives in the caller's struct.
 */
#include "input/WheelNotches.h"

namespace {

const int notch = 120;  // WHEEL_DELTA

}  // namespace

int AddWheelDelta(WheelNotches& wheel, int delta)
{
    if ((delta < 0 && wheel.sum > 0) || (delta > 0 && wheel.sum < 0)) wheel.sum = 0;
    wheel.sum += delta;
    // Truncates toward zero: a sum of -250 gives -2, leaving -10.
    int notches = wheel.sum / notch;
    wheel.sum -= notches * notch;
    return notches;
}
