#include "framework/utility/ConvertMoney.h"

#include <fmt/format.h>

#include "engine/base/Math.h"

std::string ConvertMoney::Format(double number) {
    if (!(number >= 1000)) return std::to_string(FloorToInt(number));

    // Counted by comparison: a logarithm rounds 999 999 999 up into the next unit, which would show it as 0.9c.
    number = std::min<double>(number, std::numeric_limits<float>::max());
    char letter = 'a';
    double unit = 1000;
    for (; number >= unit * 1000; unit *= 1000) ++letter;
    const int tenths = FloorToInt(number / (unit / 10));
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
}

std::string ConvertMoney::ToDecimalString(float value, int maxDecimal) {
    // Seven digits are all that a float holds: 0.1f * 3 is 0.3, not 0.30000001.
    if (value == std::floor(value)) return fmt::format("{:.0f}", value);
    std::string plain = fmt::format("{:.7g}", value);
    const size_t point = plain.find('.');
    const bool isShort = point == std::string::npos || plain.size() - point - 1 <= 2;
    if (isShort && plain.find('e') == std::string::npos) return plain;
    return fmt::format("{:.{}f}", value, std::max(maxDecimal, 0));
}
