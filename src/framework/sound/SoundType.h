#pragma once

#include "engine/base/Enum.h"

/// The sound with which a screen appears.
enum class eSoundType { None, UI_Popup, UI_Popup_Close, UI_Win, ui_Reward };
BOOST_DESCRIBE_ENUM(eSoundType, None, UI_Popup, UI_Popup_Close, UI_Win, ui_Reward)
