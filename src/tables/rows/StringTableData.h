#pragma once

#include <array>

#include "tables/BaseTableData.h"

/// A localized text and its key.
class IStringTable {
public:
    virtual std::string_view StrKey() const = 0;
    virtual const std::string& Value() const = 0;

protected:
    ~IStringTable() = default;
};

/// One row of a string sheet, as the string table of one language reads it.
class StringTableData final : public BaseTableData, public IStringTable {
public:
    /// The columns of both string sheets.
    static constexpr std::array<std::string_view, 11> Columns{
        "ID",     "Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional",
        "German", "French", "Spanish", "Thai",     "Portuguese"};

    /// The name of a string table's language, which is also that of its column.
    static std::string_view LanguageOf(eStringTableType table);

    explicit StringTableData(eStringTableType table);

    std::string_view StrKey() const override { return ID; }
    const std::string& Value() const override { return _Value; }
    void SetData(TableCells cells) override;

    std::string ID;

private:
    std::string _Value;
    size_t _languageCell;
};
