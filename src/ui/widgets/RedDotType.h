#pragma once

#include "engine/base/Enum.h"

/// The things that can be waiting for the player.
BOOST_DEFINE_ENUM_CLASS(eRedDotType, NONE, WEAPON_NEW, WEAPON_LVUP, SHOP, BOSS, GUN_NEW, GUN_LVUP, SURVIVOR_LVUP,
                        SURVIVOR_NEW, COSTUME_NEW, CLIP_NEW, CLIP_ENGRAFT, SUB_GUN_LVUP, CLIP_COLLECTION, ATTEND, PASS,
                        LIMITED_PACKAGE, EVENT, PATROL, NOTIFICATION)
