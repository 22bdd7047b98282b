/*
 * Gives the languages fixed numbers with gaps between them, and describes the enum to Boost so
 * that its names can be looked up.
 */
#pragma once

#include "engine/base/Enum.h"

/// The languages that the game can be shown in.
enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    Thai = 36,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, English, French, German, Japanese, Korean, Portuguese, Spanish, Thai,
                    ChineseSimplified, ChineseTraditional, Unknown)
