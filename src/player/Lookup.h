#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/host/Random.h"
#include "player/record/RecordsFwd.h"
#include "tables/TableManager.h"

// Short forms of the look-ups that every rule makes. Rows come in table order.

inline int Constant(std::string_view id) {
    return TableManager::Instance().GetValueInt(id);
}

template <class Row>
const Row* RowOf(int id) {
    return TableManager::Instance().GetTable<Row>(id);
}

template <class Row>
std::vector<const Row*> AllRows() {
    return TableManager::Instance().GetListTableData<Row>();
}

template <class Row, class Test>
const Row* FirstRow(Test test) {
    return TableManager::Instance().GetSearchTable<Row>(test);
}

template <class Row, class Test>
std::vector<const Row*> RowsWhere(Test test) {
    return TableManager::Instance().GetSearchListcsTable<Row>(test);
}

template <class Record, class Test>
std::shared_ptr<Record> FirstRecord(const RecordList<Record>& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return test(*record); });
    return found == records.end() ? nullptr : *found;
}

/// The first record that is bound to the row `id`.
template <class Record>
std::shared_ptr<Record> RecordOf(const RecordList<Record>& records, int id) {
    return FirstRecord(records, [id](const Record& record) { return record.Table && record.Table->ID == id; });
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// One entry of a range that is not empty, drawn with the engine's generator.
template <class Range>
auto PickOne(const Range& range) {
    return range[Random::Range(0, static_cast<int>(range.size()))];
}
