#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

std::string_view Trim(std::string_view text);
/// The trimmed pieces between any of the `separators`; empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

// Each Parse reads the whole text, whatever the locale, and says whether it could. An overload for a further type,
// declared beside that type, makes it usable as a template field.

bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, bool& value);  // "true" or "false"
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, int64_t& value);
bool Parse(std::string_view text, float& value);  // finite
bool Parse(std::string_view text, double& value);
bool Parse(std::string_view text, Vec2& value);  // "x y", or one number for both
bool Parse(std::string_view text, Vec3& value);
bool Parse(std::string_view text, Vec4& value);
bool Parse(std::string_view text, Color& value);  // "#rrggbb" or "#rrggbbaa"

template <DescribedEnum E>
bool Parse(std::string_view text, E& value) {
    const auto member = EnumFromName<E>(Trim(text));
    if (member) value = *member;
    return member.has_value();
}

/// Entries are separated by commas.
template <class T>
bool Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view entry : Split(text, ",")) {
        if (!Parse(entry, values.emplace_back())) return false;
    }
    return true;
}
