/*
 * Hands the patrol's start, its counters and the rewards in its bank to the field list, each under
 * a fixed name.
 */
#include "player/record/PatrolData.h"

#include "framework/storage/StoredFields.h"

void PatrolItemData::StoredFields(StoredFieldList& fields) {
    fields.Add("_type", _type);
    fields.Add("Value", Value);
}

void PatrolData::StoredFields(StoredFieldList& fields) {
    fields.Add("Ticks", Ticks);
    fields.Add("GetHours", GetHours);
    fields.Add("AdsCount", AdsCount);
    fields.Add("Items", Items);
}
