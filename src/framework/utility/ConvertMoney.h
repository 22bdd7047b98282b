#pragma once

#include <string>

/// Numbers as the screens show them.
class ConvertMoney {
public:
    /// The short form: 999, 1.0a (thousands), 12.3b (millions), ... The value is cut, never rounded up.
    static std::string Format(double number);

    /// A value with up to two decimals is written as it is; any other with `maxDecimal` decimals.
    static std::string ToDecimalString(float value, int maxDecimal);
};
