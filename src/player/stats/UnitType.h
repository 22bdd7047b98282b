/*
 * Lists the kinds of unit and describes them for Boost's reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

enum class eUnitType { NONE = 0, PLAYER = 1, ENEMY = 2, BARRACK = 3, BOSS = 4 };
/* A new enumerator must be added here too, or reflection misses it. */
BOOST_DESCRIBE_ENUM(eUnitType, NONE, PLAYER, ENEMY, BARRACK, BOSS)
