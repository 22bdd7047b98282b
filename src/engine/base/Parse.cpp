/*
 * Turns text into values and reports failure through the returned bool. Numbers go through
 * ParseNumber, while vectors are cut by Split and hand each piece back to the scalar Parse.
 * Strings, booleans and colours are read as they stand, without trimming.
 */
#include "engine/base/Parse.h"

#include <charconv>

namespace {

// The value is written only on success, so a default set beforehand survives bad text.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Text left over after the number fails it: "12px" stops at the p.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // For floating types from_chars also accepts "inf" and "nan", which are turned down here.
    if (!std::isfinite(static_cast<double>(parsed))) return false;
    value = parsed;
    return true;
}

// One piece fills every component, so "2" gives (2, 2) for a Vec2. When a later component is bad,
// the earlier ones have already been overwritten.
template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    const auto pieces = Split(text);
    if (pieces.size() != 1 && std::ssize(pieces) != Vector::length()) return false;
    for (int i = 0; i < Vector::length(); ++i) {
        if (!Parse(pieces[pieces.size() == 1 ? 0 : i], value[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // The last piece has no separator after it, so the step is capped at what remains.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Color& value) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return false;
    }
    // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff, whose channels are 1,
    // 128/255, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}
