#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

/// The kinds of scene. The player's record holds the names, so they are fixed.
enum class eSceneType : uint8_t { None, Entry, Stage, Boss, Lobby, Temp, UnitTool };
BOOST_DESCRIBE_ENUM(eSceneType, None, Entry, Stage, Boss, Lobby, Temp, UnitTool)
