#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "framework/storage/StoredJson.h"
#include "framework/storage/StoredMap.h"

/// The stored fields of one record. A record lists them once, and that list serves both writing and reading:
///
///     void ClipData::StoredFields(StoredFieldList& fields) {
///         fields.Add("StackCount", StackCount);
///         fields.Add("Grade", Grade);
///         InfoTable::StoredFields(fields);  // the base's fields come last
///     }
///
/// A field may be a bool, an integer, a float, a std::string, an enumeration, another record, or a std::shared_ptr,
/// std::vector or StoredMap of any of these. Reading fills a record that is already constructed: a member that the text
/// lacks keeps its value, lists are appended to, map entries are set by key, and null empties a list, map or
/// pointer. A record that has `void AfterRead()` is told when its members are in.
class StoredFieldList {
public:
    template <class T>
    void Add(std::string_view name, T& field);

    /// A sequence that reading replaces instead of appending to.
    template <class T>
    void AddArray(std::string_view name, std::vector<T>& field);

    /// A field that is read when the text has it, but never written.
    template <class T>
    void AddReadOnly(std::string_view name, T& field);

    void Write(StoredWriter& writer) const;
    void Read(StoredToken object) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*write)(StoredWriter&, const void*);  // null: never written
        void (*read)(StoredToken, void*);
    };

    const Field* Find(std::string_view name) const;

    std::vector<Field> _fields;
};

/// The value rules of the stored form.
namespace Stored {

template <class T>
concept Record = requires(T& record, StoredFieldList& fields) {
    record.StoredFields(fields);
};
template <class T>
concept Map = std::same_as<T, StoredMap<typename T::key_type, typename T::mapped_type>>;
/// A map that keeps its keys in an order of its own, which would write a record in an order that no rule gave it.
template <class T>
concept OtherMap = !Map<T> && requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
std::string KeyText(T key) {
    if constexpr (std::is_enum_v<T>) {
        if (const std::string_view name = EnumName(key); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(key));
}

/// An integer from its decimal text; an enumeration member from its name or number.
template <class T>
T FromText(std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>) {
            if (const auto member = EnumFromName<T>(text)) return *member;
        }
        return static_cast<T>(FromText<std::underlying_type_t<T>>(text));
    } else {
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(StoredToken::ParseInteger(text, Limits::min(), Limits::max()));
    }
}

template <class T>
void Write(StoredWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (Pointer<T>) {
        value ? Write(writer, *value) : writer.Null();
    } else if constexpr (List<T>) {
        writer.BeginArray();
        for (const auto& item : value) Write<typename T::value_type>(writer, item);
        writer.EndArray();
    } else if constexpr (Map<T>) {
        writer.BeginObject();
        for (const auto& [key, item] : value) {
            writer.Key(KeyText(key));
            Write(writer, item);
        }
        writer.EndObject();
    } else {
        static_assert(!OtherMap<T>, "a stored map is a StoredMap, which keeps the order in which keys came in");
        static_assert(Record<T>, "a stored record needs StoredFields(StoredFieldList&)");
        StoredFieldList fields;
        // Listing takes the fields' addresses; writing leaves them as they are.
        const_cast<T&>(value).StoredFields(fields);
        fields.Write(writer);
    }
}

template <class T>
void Read(StoredToken token, T& value) {
    if constexpr (std::same_as<T, bool>) {
        if (token.IsBool()) value = token.Bool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(token.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!token.IsText()) Read(token, number);
        value = token.IsText() ? FromText<T>(token.Text()) : static_cast<T>(number);
    } else if constexpr (std::same_as<T, float>) {
        value = token.Float();
    } else if constexpr (std::same_as<T, std::string>) {
        if (token.IsText()) value = token.Text();
    } else if constexpr (Pointer<T>) {
        if (token.IsNull()) return value.reset();
        if (!value) value = std::make_shared<typename T::element_type>();
        Read(token, *value);
    } else if constexpr (List<T>) {
        if (token.IsNull()) return value.clear();
        for (const StoredToken itemToken : token.Items()) {
            typename T::value_type item{};
            Read(itemToken, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (Map<T>) {
        if (token.IsNull()) return value.clear();
        for (const auto& [key, itemToken] : token.Members()) {
            typename T::mapped_type item{};
            Read(itemToken, item);
            value[FromText<typename T::key_type>(key)] = std::move(item);
        }
    } else {
        static_assert(!OtherMap<T>, "a stored map is a StoredMap, which keeps the order in which keys came in");
        static_assert(Record<T>, "a stored record needs StoredFields(StoredFieldList&)");
        if (token.IsNull()) return;
        StoredFieldList fields;
        value.StoredFields(fields);
        fields.Read(token);
        if constexpr (requires { value.AfterRead(); }) value.AfterRead();
    }
}

/// The compact JSON of a value.
template <class T>
std::string ToJson(const T& value) {
    StoredWriter writer;
    Write(writer, value);
    return writer.Json();
}

/// A newly constructed T filled from `json`. Throws StoredFormatError.
template <class T>
T FromJson(std::string_view json) {
    T value{};
    StoredToken::Parse(json, [&value](StoredToken root) { Read(root, value); });
    return value;
}

}  // namespace Stored

template <class T>
void StoredFieldList::Add(std::string_view name, T& field) {
    AddReadOnly(name, field);
    _fields.back().write = [](StoredWriter& writer, const void* value) {
        Stored::Write(writer, *static_cast<const T*>(value));
    };
}

template <class T>
void StoredFieldList::AddArray(std::string_view name, std::vector<T>& field) {
    Add(name, field);
    _fields.back().read = [](StoredToken token, void* value) {
        auto& array = *static_cast<std::vector<T>*>(value);
        array.clear();
        Stored::Read(token, array);
    };
}

template <class T>
void StoredFieldList::AddReadOnly(std::string_view name, T& field) {
    const auto read = [](StoredToken token, void* value) { Stored::Read(token, *static_cast<T*>(value)); };
    _fields.push_back({name, &field, nullptr, read});
}
