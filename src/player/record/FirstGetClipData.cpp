/*
 * Lists the mark's two fields under their stored names.
 */
#include "player/record/FirstGetClipData.h"

#include "framework/storage/StoredFields.h"

void FirstGetClipData::StoredFields(StoredFieldList& fields) {
    fields.Add("TID", TID);
    fields.Add("IsReward", IsReward);
}
