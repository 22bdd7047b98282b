/*
 * Keeps a record's badge as a preference under a prefixed key, apart from the row key, which is
 * the one field listed here for storage with the record.
 */
#include "tables/InfoTable.h"

#include "framework/storage/StoredFields.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr const char* BadgePrefix = "NEW_";

}  // namespace

bool BaseInfoTable::IsNew() const {
    const std::string key = _newKey();
    return !key.empty() && PreferenceStore::Get().GetInt(BadgePrefix + key) > 0;
}

void BaseInfoTable::SetIsNew(bool isNew) {
    const std::string key = _newKey();
    if (key.empty()) return;
    if (isNew) {
        PreferenceStore::Get().SetInt(BadgePrefix + key, 1);
    } else {
        // Removing the entry means that badges which are off take no room.
        PreferenceStore::Get().DeleteKey(BadgePrefix + key);
    }
}

void BaseInfoTable::StoredFields(StoredFieldList& fields) {
    fields.Add("_TID", _TID);
}
