/*
 * Turns the text of a cell into a typed value, with one overload for each field type, and reports
 * a cell that does not fit through the result instead of throwing.
 */
#include "tables/import/Cells.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsWord(std::string_view cell, std::string_view lowerCaseWord) {
    return std::ranges::equal(cell, lowerCaseWord, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

bool ReadCell(std::string_view cell, std::string& value) {
    // The comparison is exact: " 0" with a blank is kept as text, whereas the bool overload trims
    // first.
    value = cell == "0" || IsWord(cell, "none") ? std::string_view() : cell;
    return true;
}

bool ReadCell(std::string_view cell, bool& value) {
    value = IsWord(Trim(cell), "true");
    return value || IsWord(Trim(cell), "false");
}

bool ReadCell(std::string_view cell, short& value) {
    int number = 0;
    // "40000" parses as an int but exceeds a short, so it is refused instead of wrapping to a
    // negative number.
    if (!Parse(cell, number) || !std::in_range<short>(number)) return false;
    value = static_cast<short>(number);
    return true;
}

bool ReadCell(std::string_view cell, int& value) {
    return Parse(cell, value);
}

bool ReadCell(std::string_view cell, float& value) {
    return Parse(cell, value);
}
