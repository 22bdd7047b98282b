/*
 * Splits comma-separated text in a single pass. The methods all consume `_rest` from the front,
 * mostly through Take, which removes a prefix only if it is there. TakeLineEnd is the one place
 * that counts lines, inside quotes too, so the line numbers of later records stay right.
 */
#include "tables/import/Csv.h"

namespace {

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : _rest(text) { Take("\xEF\xBB\xBF"); }

    std::vector<CsvRecord> ReadAll() {
        std::vector<CsvRecord> records;
        while (!_rest.empty()) {
            if (!TakeLineEnd()) records.push_back(ReadRecord());
        }
        return records;
    }

private:
    CsvRecord ReadRecord() {
        CsvRecord record;
        record.Line = _line;
        // The loop runs at least once and again after each comma, so "a," gives two cells, the
        // second empty.
        do {
            std::string& cell = record.Cells.emplace_back();
            if (Take("\"")) {
                const bool isClosed = ReadQuoted(cell);
                // Text after the closing quote is consumed but dropped: `"a"x,b` gives the cells a
                // and b, and the record is marked.
                if (!isClosed || !ReadPlain().empty()) record.IsWellFormed = false;
            } else {
                cell = ReadPlain();
            }
        } while (Take(","));
        TakeLineEnd();
        return record;
    }

    std::string_view ReadPlain() {
        const std::string_view cell = _rest.substr(0, _rest.find_first_of(",\r\n"));
        _rest.remove_prefix(cell.size());
        return cell;
    }

    /// Reads up to and including the closing quote; false when there is none.
    bool ReadQuoted(std::string& cell) {
        while (!_rest.empty()) {
            // Has to be tested before the single quote, or an escaped quote would end the cell.
            if (Take("\"\"")) {
                cell += '"';
            } else if (Take("\"")) {
                return true;
            } else if (TakeLineEnd()) {
                cell += '\n';
            } else {
                cell += _rest.front();
                _rest.remove_prefix(1);
            }
        }
        return false;
    }

    bool TakeLineEnd() {
        // The pair comes first so that it counts as one line.
        if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
        ++_line;
        return true;
    }

    bool Take(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }

    std::string_view _rest;
    int _line = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    return CsvReader(text).ReadAll();
}
