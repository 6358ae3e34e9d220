// The benchmark's clock and its one statistic.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

// Seconds, from the performance counter.
inline double Now()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Each figure is the median of its rounds, so that a busy moment of the
// machine weighs little.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
