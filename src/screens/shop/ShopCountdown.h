#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "player/clock/DateTime.h"

class BuyProductData;
class Label;
enum class eBuyLimitedType;

/// Counts down to `end` in `label`, and then calls `done`. It runs on a timer of `owner`, whose other timers it
/// cancels.
void InvokeUpdateTimes(const Object& owner, Label& label, DateTime end, std::function<void()> done);

/// When a limited offer can be had again: after its cool-down or, once it is used up, when its period ends.
DateTime AvailableAgain(const BuyProductData& record, eBuyLimitedType buyType, int limits, int limitsTime);
