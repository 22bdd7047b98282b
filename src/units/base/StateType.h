#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

/// What a unit is doing. Each kind of unit has states for only some of these.
enum class eStateType : uint8_t {
    None = 0,
    IDLE = 1,
    MOVE = 2,
    JUMP = 3,
    ATTACK = 4,
    MOVE_BACK = 5,
    DEATH = 6,
    LOBBY = 7,
    ATTACK_DELAY = 8,
    MOVE_TO = 9,
    KNOCK_BACK = 10,
    STURN = 11,
    READY = 12,
    END = 13,
    APPEAR = 14,
    STAY = 15,
    ATTRACKTION = 16,
    SKILL_START = 17,
    SKILL_LOOP = 18,
    SKILL_END = 19,
    SKILL = 20,
    TAKE_UNIT = 21,
};
BOOST_DESCRIBE_ENUM(eStateType, None, IDLE, MOVE, JUMP, ATTACK, MOVE_BACK, DEATH, LOBBY, ATTACK_DELAY, MOVE_TO,
                    KNOCK_BACK, STURN, READY, END, APPEAR, STAY, ATTRACKTION, SKILL_START, SKILL_LOOP, SKILL_END, SKILL,
                    TAKE_UNIT)

constexpr int StateTypeCount = static_cast<int>(eStateType::TAKE_UNIT) + 1;
