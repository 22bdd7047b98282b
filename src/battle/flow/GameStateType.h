#pragma once

#include <boost/describe/enum.hpp>

enum class eGameStateType {
    NONE = 0,                // no battle scene has loaded yet
    LOBBY = 1,               // the lobby's screens lie over the battle scene
    PLAY = 2,                // the battle runs
    VICTORY = 3,             // a stage was won: in the next scene the car arrives by parachute
    VICTORY_NOT_ACTION = 4,  // a boss was beaten: the next scene goes straight to the lobby
    FAIL = 5,                // the battle was lost
    LEAVE = 6,               // the player gave up, and the car is being destroyed
};
BOOST_DESCRIBE_ENUM(eGameStateType, NONE, LOBBY, PLAY, VICTORY, VICTORY_NOT_ACTION, FAIL, LEAVE)
