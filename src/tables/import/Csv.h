#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One record of a comma-separated text.
struct CsvRecord {
    int Line = 0;  // where it begins, from 1
    std::vector<std::string> Cells;
    bool IsWellFormed = true;  // false when a quoted cell is left open, or text follows its closing quote
};

/// Splits a text into records by RFC 4180. Blanks in cells are kept; a byte-order mark and empty lines are skipped.
std::vector<CsvRecord> ParseCsv(std::string_view text);
