#pragma once

class StoredFieldList;

/// The mark that a clip has been obtained at least once.
class FirstGetClipData {
public:
    int TID = 0;
    bool IsReward = false;  // the bonus for that has been taken

    void StoredFields(StoredFieldList& fields);
};
