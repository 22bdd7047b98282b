#pragma once

#include "framework/storage/StoredFields.h"

/// Readable JSON of a record, for diagnosis. The store does not use it.
class JsonHelper {
public:
    /// Indented, and written to the diagnostic log too.
    template <class T>
    static std::string ToJson(const T& obj) {
        return IndentAndLog(Stored::ToJson(obj));
    }

    /// Throws StoredFormatError.
    template <class T>
    static T FromJson(std::string_view json) {
        return Stored::FromJson<T>(json);
    }

private:
    static std::string IndentAndLog(const std::string& json);
};
