#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

/// The cache group of an asset. `Common` is kept for the run; `InGame` is released when a battle scene is left.
enum class eAssetBundlePathType { None, Common, InGame };

/// The atlas of a UI icon. The atlas is named after the member.
enum class eAtlasType : uint8_t { None, Common, Weapons, Item, Costume, Shop };
BOOST_DESCRIBE_ENUM(eAtlasType, None, Common, Weapons, Item, Costume, Shop)
