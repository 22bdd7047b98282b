/*
 * Picks a text and damages it in one of two ways. An object in JSON is parsed, has some of its
 * values changed and is written out again; other texts, and a share of the objects, have their
 * bytes changed. Both ways draw on the same lists of awkward values and on one random stream, so
 * the order of the draws is part of what a seed means.
 */
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr size_t MaxSize = 1 << 18;   // bytes
constexpr size_t MaxBrackets = 2000;  // of a text that is treated as JSON, whose walk recurses

constexpr std::string_view Integers[] = {"0",   "-1",    "1",       "2",          "7",          "41",
                                         "100", "32768", "1000000", "2147483647", "-2147483648"};
// Each entry, like those of Integers, must be valid JSON, since ChangeValue parses it with
// exceptions on.
constexpr std::string_view Values[] = {"null",
                                       "true",
                                       "[]",
                                       "{}",
                                       "[null]",
                                       "[{}]",
                                       "0.5",
                                       "-1e30",
                                       "3.4e38",
                                       "1e300",
                                       "9223372036854775807",
                                       "-9223372036854775808",
                                       "3155378975999999999",
                                       R"("")",
                                       R"("NaN")",
                                       R"("Infinity")",
                                       R"("9999-12-31")",
                                       R"("0001-01-01")",
                                       R"("1.99999999999")",
                                       R"("{0}{9}{")"};
// The zero byte needs its length spelled out, as a plain literal would end before it.
constexpr std::string_view Marks[] = {",",  "\"", "\n",   "\r",       "[",       R"({"a":)",
                                      "\\", "=",  "\xff", "\xe0\x80", {"\0", 1}, "nan"};

size_t Below(RandomStream& random, size_t count) {
    return count == 0 ? 0 : random.Next() % count;
}

// The range must not be empty: Below then gives 0, which is no valid index.
template <class Range>
auto& Pick(RandomStream& random, Range& range) {
    return range[Below(random, std::size(range))];
}

// Lists the value itself and then all below it, so the list is never empty. Changing the tree can
// leave the pointers dangling, so a list serves for one change.
void Collect(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value) Collect(child, values);
}

void ChangeValue(RandomStream& random, json& root) {
    std::vector<json*> values;
    Collect(root, values);
    json& value = *Pick(random, values);
    // A copy, since the other value may lie inside the one about to be overwritten.
    const json other = *Pick(random, values);
    const int roll = random.Range(0, 8);

    // This is the one roll that may change a value's type. It is also the only one that affects
    // null and empty containers.
    if (roll == 0) {
        value = json::parse(Pick(random, Values));
    } else if (value.is_number()) {
        value = roll < 3 && other.is_number() ? other : json::parse(Pick(random, Integers));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        // Whatever is picked, a string stays a string, so the input still gets past checks of
        // type.
        const json text = roll < 4 ? other : json::parse(Pick(random, Values));
        value = text.is_string() ? text : "";
    } else if (!value.empty()) {
        const auto entry = std::next(value.begin(), Below(random, value.size()));
        if (value.is_array() && roll < 5) {
            // Rolls of 1 to 4 append 1, 4, 9 or 16 copies of the entry. It is copied first,
            // because the insertion may move the array's elements.
            value.insert(value.end(), roll * roll, json(*entry));
        } else {
            value.erase(entry);
        }
    }
}

// An empty text gives position 0, which each case accepts. Lengths that run past the end are cut
// short by the string's own methods.
void ChangeBytes(RandomStream& random, std::string& text, const std::string& other) {
    const size_t at = Below(random, text.size());
    const size_t length = 1 + Below(random, 32);
    switch (random.Range(0, 8)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.Next())); break;
        case 1: text.erase(at, length); break;
        case 2: text.resize(at); break;
        case 3: text.insert(at, other, Below(random, other.size()), length * 4); break;
        case 4: {
            const std::string_view mark = Pick(random, Marks);
            std::string run;
            // A length of 1 repeats the mark 40,000 times, so "[" becomes very deep nesting.
            for (int count = length == 1 ? 40'000 : 1; count > 0; --count) run += mark;
            text.insert(at, run);
            break;
        }
        default: {
            // A whole cell or value.
            const size_t begin = text.find_last_of(",:\n", at) + 1;
            // In "a,12,b" with the position on the 1, exactly "12" is replaced. If no separator
            // comes before, npos + 1 wraps to 0, the start of the text.
            const size_t end = text.find_first_of(",}\n", begin);
            text.replace(begin, end - begin, length % 4 == 0 ? Pick(random, Values) : Pick(random, Integers));
        }
    }
}

}  // namespace

std::string Mutator::Mutate(const std::vector<std::string>& texts) {
    std::string text = Pick(_random, texts);
    const int changes = 1 << _random.Range(0, 5);

    // Counts brackets inside strings too, so this is an upper bound on the nesting.
    const size_t brackets = std::ranges::count_if(text, [](char letter) { return letter == '[' || letter == '{'; });
    // A text that does not parse gives a discarded value instead of an exception, and falls
    // through to the byte changes.
    json root = brackets < MaxBrackets && _random.Value() < 0.8f ? json::parse(text, nullptr, false) : json();
    if (root.is_object()) {
        for (int change = 0; change < changes; ++change) ChangeValue(_random, root);
        text = root.dump();
    } else {
        for (int change = 0; change < changes; change += 2) ChangeBytes(_random, text, Pick(_random, texts));
    }
    // Mutated texts may be mutated again, so the cut keeps them from growing without end.
    return text.substr(0, MaxSize);
}
