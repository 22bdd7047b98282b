#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// A stored text that is malformed, or holds a value that its field cannot take.
class StoredFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds compact JSON one token at a time. Commas are placed by the writer.
class StoredWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Text(std::string_view value);

    void BeginArray();
    void EndArray();
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();

    const std::string& Json() const { return _json; }

private:
    void Append(std::string_view token);

    std::string _json;
};

/// One value of a parsed stored text, valid during Parse. A conversion that the format does not allow throws
/// StoredFormatError.
class StoredToken {
public:
    static constexpr int MaxDepth = 64;

    /// Parses `json` and hands its root to `read`.
    static void Parse(std::string_view json, const std::function<void(StoredToken)>& read);

    bool IsNull() const;
    bool IsBool() const;
    bool IsText() const;

    bool Bool() const;
    const std::string& Text() const;
    /// Null is 0, a fraction is rounded (halves to even) and a text is parsed.
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    float Float() const;

    std::vector<StoredToken> Items() const;
    /// The members of an object in the order of the text, without metadata members such as "$type".
    std::vector<std::pair<std::string_view, StoredToken>> Members() const;

    static std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);

private:
    explicit StoredToken(const nlohmann::ordered_json& value) : _value(&value) {}

    [[noreturn]] void Refuse(std::string_view expected) const;

    const nlohmann::ordered_json* _value;
};
