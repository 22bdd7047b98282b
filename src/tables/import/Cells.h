#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Parse.h"

/// A cell of a sheet row that does not hold a value of its column's type.
struct CellError : std::runtime_error {
    CellError(size_t cell, const std::string& problem) : std::runtime_error(problem), Cell(cell) {}

    size_t Cell;  // from 0
};

// Each ReadCell says whether the cell holds a value of the type.

/// "0" and "none", in any case, stand for no text.
bool ReadCell(std::string_view cell, std::string& value);
/// "True" or "False", in any case.
bool ReadCell(std::string_view cell, bool& value);
bool ReadCell(std::string_view cell, short& value);
bool ReadCell(std::string_view cell, int& value);
bool ReadCell(std::string_view cell, float& value);

/// A member's name or its number.
template <DescribedEnum E>
bool ReadCell(std::string_view cell, E& value) {
    int number = 0;
    if (!Parse(cell, number)) return Parse(cell, value);
    value = static_cast<E>(number);
    return !EnumName(value).empty();
}
