#pragma once

#include <any>
#include <concepts>
#include <cstddef>

/// Marks a value record that a screen is opened with.
struct IUIMonoData {};

/// A copy of the record of an open request, or nothing. A screen asks for its own kind:
///
///     if (const auto* notice = data.As<NoticeData>()) Data = *notice;
class OpenData {
public:
    OpenData() = default;
    OpenData(std::nullptr_t) {}
    template <std::derived_from<IUIMonoData> Record>
    OpenData(Record record) : _record(std::move(record)) {}

    /// Null without a record, or with one of another kind.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&_record);
    }

private:
    std::any _record;
};
