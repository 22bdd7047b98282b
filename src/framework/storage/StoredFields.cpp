/*
 * Writes a record as a JSON object and fills one from it, through the function pointers kept with
 * each field, so nothing here depends on the fields' types. Writing follows the order of the list,
 * reading the order of the text.
 */
#include "framework/storage/StoredFields.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void StoredFieldList::Write(StoredWriter& writer) const {
    writer.BeginObject();
    for (const Field& field : _fields) {
        if (!field.write) continue;
        writer.Key(field.name);
        field.write(writer, field.value);
    }
    writer.EndObject();
}

void StoredFieldList::Read(StoredToken object) const {
    for (const auto& [name, token] : object.Members()) {
        // A member that the record does not list is skipped without an error.
        if (const Field* field = Find(name)) field->read(token, field->value);
    }
}

// An exact name wins over one that differs only in case: "grade" reaches a field "Grade" only when
// no field is called "grade".
const StoredFieldList::Field* StoredFieldList::Find(std::string_view name) const {
    auto found = std::ranges::find(_fields, name, &Field::name);
    if (found == _fields.end()) {
        found =
            std::ranges::find_if(_fields, [name](const Field& field) { return EqualIgnoringCase(field.name, name); });
    }
    return found == _fields.end() ? nullptr : &*found;
}
