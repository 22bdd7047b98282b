/*
 * Appends JSON to a string token by token, and parses JSON into a tree that tokens then point
 * into. Parsing first checks the nesting on the raw text, then builds the tree from the parser's
 * events, and last hands the root to a callback. The tree lives only until that callback returns,
 * so no token, and no text or name taken from one by reference, may be kept longer. Malformed text
 * and values that do not fit end in a StoredFormatError.
 */
#include "framework/storage/StoredJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* OutOfRange = "a number is out of range";

// Works on the raw characters, so that a text nested too deeply is refused before any tree is
// built. Brackets within a quoted text do not count: {"a":"[["} has a depth of 1. Whether brackets
// match is left to the parser.
void CheckDepth(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            // Steps over the escaped character, so that the quote in \" does not end the text.
            if (c == '\\') ++i;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > StoredToken::MaxDepth) throw StoredFormatError("the JSON is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

template <class T>
T ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // std::from_chars takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and is
    // refused below, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw StoredFormatError(OutOfRange);
    // The number must use up the whole text: as an integer "12" is read, but "12a", "1.5" and an
    // empty text are refused.
    if (error != std::errc() || end != text.data() + text.size()) throw StoredFormatError("a text is not a number");
    return value;
}

using Json = nlohmann::ordered_json;

/// Builds the tree of a text with each object's members in the order of the text. It appends them without looking
/// for an earlier member of the same name, which would make a large object slow to read; readers take the members in
/// order, so that the last of two with one name wins.
class OrderedTree final : public nlohmann::json_sax<Json> {
public:
    Json root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Puts a value where the parser stands: at the root while no container is open, otherwise at
    // the end of the innermost open one. In an object it takes the name that key() has just left
    // in `_key`. The reference returned lets Open() keep hold of a new container while it is
    // filled.
    Json& Place(Json value) {
        if (_open.empty()) return root = std::move(value);
        Json& parent = *_open.back();
        if (parent.is_array()) return parent.get_ref<Json::array_t&>().emplace_back(std::move(value));
        // The object's own vector, past the search for a member of that name.
        auto& members = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
        return members.emplace_back(std::move(_key), std::move(value)).second;
    }
    template <class T>
    bool Put(T&& value) {
        Place(Json(std::forward<T>(value)));
        return true;
    }
    bool Open(Json container) {
        // A container that is open is the last in its own parent, which grows no more until it closes.
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // The open containers, outermost first.
    std::vector<Json*> _open;
    // The name for the next member, moved out as soon as its value is placed.
    std::string _key;
};

// Both limits are allowed values.
std::int64_t InRange(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min || value > max) throw StoredFormatError(OutOfRange);
    return value;
}

}  // namespace

void StoredWriter::Null() {
    Append("null");
}

void StoredWriter::Bool(bool value) {
    Append(value ? "true" : "false");
}

void StoredWriter::Integer(std::int64_t value) {
    Append(std::to_string(value));
}

void StoredWriter::Float(float value) {
    // JSON has no numbers for these, so they are written as texts. Float() reads them back,
    // because std::from_chars knows these words.
    if (std::isnan(value)) return Text("NaN");
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");

    std::string text = fmt::format("{}", value);
    // A whole value keeps the look of a float: 3 is written as 3.0, while 1e+20 already has an
    // exponent and stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    Append(text);
}

void StoredWriter::Text(std::string_view value) {
    // With the `replace` handler, bytes that are not valid UTF-8 become replacement characters;
    // the default handler would throw and the whole write would fail.
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void StoredWriter::BeginArray() {
    Append("[");
}

void StoredWriter::EndArray() {
    // Added directly, as Append would put a comma between the last item and the bracket.
    _json += ']';
}

void StoredWriter::BeginObject() {
    Append("{");
}

void StoredWriter::Key(std::string_view name) {
    Text(name);
    _json += ':';
}

void StoredWriter::EndObject() {
    _json += '}';
}

void StoredWriter::Append(std::string_view token) {
    // The last character is enough to decide: a comma is due unless the token comes first, opens a
    // container's content or follows a key. A colon or bracket inside a text cannot mislead this,
    // since a text ends with its quote. Writing 1 and 2 into an array gives "[", "[1", "[1,2".
    const bool followsValue = !_json.empty() && _json.back() != '[' && _json.back() != '{' && _json.back() != ':';
    if (followsValue) _json += ',';
    _json += token;
}

void StoredToken::Parse(std::string_view json, const std::function<void(StoredToken)>& read) {
    CheckDepth(json);
    // The parser's own messages quote the text, and these messages end up in logs.
    OrderedTree tree;
    if (!Json::sax_parse(json, &tree)) throw StoredFormatError("the JSON is malformed");
    read(StoredToken(tree.root));
}

bool StoredToken::IsNull() const {
    return _value->is_null();
}

bool StoredToken::IsBool() const {
    return _value->is_boolean();
}

bool StoredToken::IsText() const {
    return _value->is_string();
}

bool StoredToken::Bool() const {
    if (!IsBool()) Refuse("a boolean");
    return _value->get<bool>();
}

const std::string& StoredToken::Text() const {
    if (!IsText()) Refuse("a text");
    return _value->get_ref<const std::string&>();
}

std::int64_t StoredToken::Integer(std::int64_t min, std::int64_t max) const {
    if (IsNull()) return 0;
    if (IsText()) return ParseInteger(Text(), min, max);
    if (!_value->is_number()) Refuse("an integer");

    if (_value->is_number_float()) {
        const double rounded = std::nearbyint(_value->get<double>());
        // Checked before the cast, which is undefined for a double beyond the range of int64. The
        // negated comparison also catches NaN, for which each ordered comparison is false.
        if (!(std::abs(rounded) < 0x1p63)) throw StoredFormatError(OutOfRange);
        return InRange(static_cast<std::int64_t>(rounded), min, max);
    }
    // The parser keeps integers without a minus sign as unsigned. One above the int64 maximum
    // would turn negative in the conversion below and could then pass the range check.
    if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>())) {
        throw StoredFormatError(OutOfRange);
    }
    return InRange(_value->get<std::int64_t>(), min, max);
}

float StoredToken::Float() const {
    if (IsNull()) return 0;
    if (IsText()) return ParseNumber<float>(Text());
    if (!_value->is_number()) Refuse("a number");
    return _value->get<float>();
}

std::vector<StoredToken> StoredToken::Items() const {
    if (!_value->is_array()) Refuse("an array");
    std::vector<StoredToken> items;
    for (const Json& item : *_value) items.push_back(StoredToken(item));
    return items;
}

// Two members of one name are both returned, in order, so a reader that sets values by name ends
// with the last.
std::vector<std::pair<std::string_view, StoredToken>> StoredToken::Members() const {
    if (!_value->is_object()) Refuse("an object");
    std::vector<std::pair<std::string_view, StoredToken>> members;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (!name.starts_with('$')) members.emplace_back(name, StoredToken(value));
    }
    return members;
}

std::int64_t StoredToken::ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    return InRange(ParseNumber<std::int64_t>(text), min, max);
}

// Names the kind of value found, such as "string", and not its content, because the messages reach
// the logs.
void StoredToken::Refuse(std::string_view expected) const {
    throw StoredFormatError(fmt::format("expected {}, found {}", expected, _value->type_name()));
}
