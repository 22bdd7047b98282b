/*
 * Works out the lowest clip grade that a row can give and compares it with the grade that ends the
 * key of its Info text. The LowestOf overloads build on one another: a list asks its items, an
 * item asks its gacha, and a gacha looks at its rates. Compare then reports a row that gives less
 * than promised. A separate pass reads the string files themselves, because it compares the
 * languages side by side and needs line numbers.
 */
#include <map>
#include <optional>

#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Assets.h"
#include "engine/text/Utf8.h"
#include "tables/import/Csv.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/StringTableData.h"

namespace {

/// A clip grade, or none for a reward that gives no clip.
using Grade = std::optional<eGradeType>;

// The order matters: LowestOf uses the position of a gacha's rate as an index into this array, so
// it must run from the lowest grade up, in step with Rates().
constexpr std::array ClipGrades{eGradeType::NORMAL, eGradeType::RARE,   eGradeType::MAGIC,
                                eGradeType::EPIC,   eGradeType::REGEND, eGradeType::MYTHIC};

std::string GradeKey(eGradeType grade) {
    return fmt::format("GRADE_{}", EnumName(grade));
}

std::string Described(eGradeType grade) {
    return fmt::format("{} (\"{}\")", EnumName(grade), TableManager::Instance().GetString(GradeKey(grade)));
}

Grade Lower(Grade a, Grade b) {
    // A side without a grade does not count, so none and RARE give RARE; the result is none only
    // when both are none.
    if (!a || !b) return a ? a : b;
    return std::min(*a, *b);
}

Grade LowestOf(const GachaTableData* gacha) {
    if (!gacha) return {};
    const auto rates = gacha->Rates();
    // The first rate above 0 belongs to the lowest grade that can be drawn. Rates that begin 0, 0,
    // 30 stop at index 2, which is MAGIC. If no rate is above 0, nothing can be drawn and there is
    // no grade.
    const auto drawn = std::ranges::find_if(rates, [](int rate) { return rate > 0; });
    if (drawn == rates.end()) return {};
    return ClipGrades[static_cast<size_t>(drawn - rates.begin())];
}

Grade LowestOf(const ProductItemTableData* item) {
    // Value is a gacha's id only for this type, so other items count as giving no clip.
    if (!item || item->Type != eProductType::GACHA_CLIP) return {};
    return LowestOf(RowOf<GachaTableData>(item->Value));
}

Grade LowestOf(const std::vector<const ProductItemTableData*>& items) {
    Grade lowest;
    for (const ProductItemTableData* item : items) lowest = Lower(lowest, LowestOf(item));
    return lowest;
}

Grade LowestOfGroup(int group) {
    // A group of 0 or less means no reward, so it matches no items even if some rows hold that
    // number.
    return LowestOf(RowsWhere<ProductItemTableData>(
        [group](const ProductItemTableData& item) { return group > 0 && item.Group_ID == group; }));
}

Grade LowestOf(const AttendTableData& day) {
    // The cast alone would accept any number, so the value must also be one of the clip grades.
    const bool isGrade = day.Value > 0 && Contains(ClipGrades, static_cast<eGradeType>(day.Value));
    if (day.RewardType == eRewardType::CLIP || (day.RewardType == eRewardType::CLIP_GACHA && day.Value != 0)) {
        return isGrade ? Grade(static_cast<eGradeType>(day.Value)) : Grade();
    }
    // Reached only when Value is 0: the day then draws from the gacha that a constant names, and
    // that gacha's rates decide.
    if (day.RewardType == eRewardType::CLIP_GACHA)
        return LowestOf(RowOf<GachaTableData>(Constant("AttendClipGachaTID")));
    return {};
}

/// The grade that a text promises as the least that its clips have: the text's key ends in that grade's name, as
/// "REWARD_INFO_CLIP_EPIC" does.
Grade PromisedBy(std::string_view key) {
    for (const eGradeType grade : ClipGrades) {
        // The underscore is part of the match, so a key must end in the grade as a word of its
        // own.
        if (key.ends_with(fmt::format("_{}", EnumName(grade)))) return grade;
    }
    return {};
}

/// A row whose text describes what it gives holds no promise that its clips do not keep.
void Compare(const Finding& check, std::string_view key, Grade lowest) {
    const Grade promised = PromisedBy(key);
    if (!promised) return;
    // A promise on a row without clips is a fault as well, and must be caught before lowest is
    // read below.
    if (!lowest)
        return check.Needs(false, "{} promises clips of {} or better, but it gives none", key, Described(*promised));
    check.Needs(*lowest >= *promised, "{} promises clips of {} or better, but it gives {}", key, Described(*promised),
                Described(*lowest));
}

/// The letters of a text, with the capitals of the Latin scripts made small.
std::u32string Folded(std::string_view text) {
    std::u32string letters;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t c = Utf8::Next(text, offset);
        // These capitals lie 0x20 below their small letters, as U+00C9 does below U+00E9. U+00D7
        // is the multiplication sign and is left alone. Letters beyond U+00DE keep their case.
        const bool isCapital = (c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7');
        letters.push_back(isCapital ? static_cast<char32_t>(c + 0x20) : c);
    }
    return letters;
}

struct StringRow {
    const char* file;
    int line;
    std::vector<std::string> cells;
};

/// A text whose key promises a grade names it, in every language, as the grade's own text does.
void CheckGradeNames() {
    constexpr auto& Columns = StringTableData::Columns;
    std::map<std::string, StringRow, std::less<>> rows;
    for (const char* file : {"strings/game.csv", "strings/ui.csv"}) {
        for (CsvRecord& record : ParseCsv(ReadFile(Assets::Get().ContentFolder() / file).value_or(""))) {
            if (record.Line == 1 || record.Cells.size() != Columns.size()) continue;
            std::string key = record.Cells[0];
            // The first row of a key stays, so game.csv wins over ui.csv. The key was copied out
            // beforehand because the cells are moved here.
            rows.try_emplace(std::move(key), StringRow{file, record.Line, std::move(record.Cells)});
        }
    }
    for (const auto& [key, row] : rows) {
        const Grade promised = PromisedBy(key);
        const auto names = promised ? rows.find(GradeKey(*promised)) : rows.end();
        // Passes over keys that promise nothing, grades without a text, and the grade's own text,
        // since "GRADE_EPIC" ends in "_EPIC" too.
        if (names == rows.end() || names->first == key) continue;
        for (size_t column = 1; column < Columns.size(); ++column) {
            const std::string& name = names->second.cells[column];
            // The name may stand anywhere in the text, even inside a longer word.
            if (Folded(row.cells[column]).find(Folded(name)) != std::u32string::npos) continue;
            Log::Error("{}:{}: {} in {} promises {} but does not name it, as \"{}\"", row.file, row.line, key,
                       Columns[column], EnumName(*promised), name);
        }
    }
}

}  // namespace

void CheckGradePromises() {
    CheckEach<GachaTableData>([](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOf(&row)); });
    CheckEach<AttendTableData>([](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOf(row)); });
    CheckEach<PassItemTableData>(
        [](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOf(row.Item)); });
    // An event item has two products, so the promise must hold for the lower of them.
    CheckEach<EventItemTableData>([](const auto& row, const Finding& check) {
        const Grade lowest = Lower(LowestOf(RowOf<ProductItemTableData>(row.ProductTID_01)),
                                   LowestOf(RowOf<ProductItemTableData>(row.ProductTID_02)));
        Compare(check, row.Info, lowest);
    });
    CheckEach<PopupPackageTableData>(
        [](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOf(row.Items)); });
    CheckEach<PackageTableData>(
        [](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOf(row.Items)); });
    CheckEach<NoticeTableData>(
        [](const auto& row, const Finding& check) { Compare(check, row.Info, LowestOfGroup(row.Reward)); });
    CheckGradeNames();
}
