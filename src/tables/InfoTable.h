#pragma once

#include <string>

#include "tables/TableManager.h"

class StoredFieldList;

/// What every record that is bound to a table row has, whatever the row's class: the stored key and the "new" badge.
class BaseInfoTable {
public:
    virtual ~BaseInfoTable() = default;

    int TID() const { return _TID; }

    /// The badge lives in the preference store, outside the record. A record without a badge key is never new.
    virtual bool IsNew() const;
    virtual void SetIsNew(bool isNew);

    /// Rebuilds what the record does not store, once its row is bound.
    virtual void LoadDatas() {}

    void StoredFields(StoredFieldList& fields);

protected:
    /// The key of the record's badge; empty when it has none.
    virtual std::string _newKey() const { return {}; }

    int _TID = 0;
};

/// The base of every player record that is bound to one row of one table. Only the row's key is stored.
template <class T>
class InfoTable : public BaseInfoTable {
public:
    const T* Table = nullptr;

    void Init(const T* row) {
        Table = row;
        _TID = row ? row->ValueKey() : 0;
    }

    void Init(int tid) {
        _TID = tid;
        Table = TableManager::Instance().GetTable<T>(tid);
    }

    /// Binds a record that was read from storage to its row.
    void Load() {
        if (_TID <= 0) return;
        if (!Table) Table = TableManager::Instance().GetTable<T>(_TID);
        LoadDatas();
    }
};
