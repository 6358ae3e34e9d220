// The tables of rows the code keeps, one row for each value of an enum.
#pragma once

#include <stddef.h>

// Whether each row names its own place's value, so that a table with a row
// missing, doubled or out of order does not build.
template <typename Row, size_t count>
constexpr bool RowsInEnumOrder(const Row (&rows)[count])
{
    for (size_t place = 0; place < count; ++place)
        if (static_cast<size_t>(RowValue(rows[place])) != place) return false;
    return true;
}
