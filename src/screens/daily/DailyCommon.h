#pragma once

#include <string>
#include <string_view>

#include "player/clock/DateTime.h"

class Node;

/// At least two digits, as the countdowns write their numbers.
std::string TwoDigits(int64_t number);

/// The text `key` with the days, hours and minutes of `left` as its parameters, two digits each.
std::string CountdownText(std::string_view key, TimeSpan left);

/// The whole seconds of `span` beyond its last whole minute.
float SecondsPart(TimeSpan span);

/// Explains a reward that cannot be claimed, beside its cell.
void ShowItemInfo(std::string textKey, const Node& cell);
