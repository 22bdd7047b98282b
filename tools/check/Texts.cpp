/*
 * Checks the two string tables and logs an error for a bad or repeated key, and for a text that is
 * missing, marked up differently from the English or beyond what the fonts can draw. CheckTexts
 * gathers the keys of both files in one set, then goes through the texts language by language.
 * ProblemOf asks the shared Fonts about each character, so the fallbacks of the language must be
 * set before it runs.
 */
#include <set>

#include "check/Checks.h"
#include "engine/assets/Assets.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "tables/import/Cells.h"
#include "tables/import/Csv.h"
#include "tables/rows/StringTableData.h"

namespace {

constexpr auto& Columns = StringTableData::Columns;
// Found by name, so one column has to be called "English". Without it this would equal
// Columns.size(), one past the last cell of a row.
const size_t EnglishColumn = std::ranges::find(Columns, "English") - Columns.begin();

/// Each "{0}", "<color=...>" and the like.
std::multiset<std::string_view> MarksOf(std::string_view text) {
    // The marks are views into `text`, which must outlive them. A multiset ignores order but
    // counts repeats: "{0} of {1}" matches "{1}: {0}", while "{0} {0}" does not match "{0}".
    std::multiset<std::string_view> marks;
    // The search resumes one character after each opening, so a mark inside another counts too:
    // "<a{0}>" gives both "<a{0}>" and "{0}".
    for (size_t open = 0; (open = text.find_first_of("{<", open)) != text.npos; ++open) {
        const size_t close = text.find(text[open] == '{' ? '}' : '>', open);
        if (close != text.npos) marks.insert(text.substr(open, close - open + 1));
    }
    return marks;
}

/// What importing takes from a cell: "0" and "none" stand for no text.
std::string Imported(std::string_view cell) {
    std::string text;
    ReadCell(cell, text);
    return text;
}

std::string ProblemOf(std::string_view cell, std::string_view englishCell) {
    const std::string text = Imported(cell), english = Imported(englishCell);
    if (text.empty()) return cell.empty() ? "is missing" : fmt::format("is missing: \"{}\" stands for no text", cell);
    if (MarksOf(text) != MarksOf(english)) return "has other placeholders or tags than the English";
    // Utf8::Next moves `offset` on, so the loop has no step of its own. Only the first character
    // without a glyph is named.
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        if (character > U' ' && !Fonts::Get().HasGlyph(character)) {
            return fmt::format("has U+{:04X}, which no font draws", static_cast<uint32_t>(character));
        }
    }
    return {};
}

}  // namespace

void CheckTexts() {
    const std::vector<std::string> fontsBefore = Fonts::Get().Fallbacks();
    std::set<std::string> keys;
    for (const char* file : {"strings/game.csv", "strings/ui.csv"}) {
        auto records = ParseCsv(ReadFile(Assets::Get().ContentFolder() / file).value_or(""));
        // Loading the tables has reported the rows that are malformed.
        std::erase_if(records,
                      [](const CsvRecord& row) { return row.Line == 1 || row.Cells.size() != Columns.size(); });
        for (const CsvRecord& row : records) {
            if (Imported(row.Cells[0]).empty()) {
                Log::Error("{}:{}: the key \"{}\" stands for no key", file, row.Line, row.Cells[0]);
            } else if (!keys.insert(row.Cells[0]).second) {
                Log::Error("{}:{}: {} is there twice", file, row.Line, row.Cells[0]);
            }
        }
        // Column 0 is the key.
        for (size_t column = 1; column < Columns.size(); ++column) {
            Fonts::Get().SetFallbacks(Fonts::ListFor(Columns[column]));
            for (const CsvRecord& row : records) {
                const std::string problem = ProblemOf(row.Cells[column], row.Cells[EnglishColumn]);
                if (!problem.empty())
                    Log::Error("{}:{}: {} in {} {}", file, row.Line, row.Cells[0], Columns[column], problem);
            }
        }
    }
    Fonts::Get().SetFallbacks(fontsBefore);
}
