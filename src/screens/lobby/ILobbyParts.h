#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

/// The lobby's tabs, in the order of its tab bar. The numbers are the tabs' ids.
BOOST_DEFINE_ENUM_CLASS(ePartsType, NONE, SHOP, SURVIVOR, BATTLE, WEAPON, BOSS)

/// A second base for the `UIBase` that is one of the lobby's tabs. The lobby calls its `Init` once, `RefreshUI` each
/// time it becomes the current tab or is shown again, `Deactive` when another is chosen, and `Release` when it closes.
class ILobbyParts {
public:
    virtual ePartsType Type() const = 0;
    /// Where coins fly to while this tab is shown: a world point among the screens.
    virtual Vec2 GoldPos() const { return {}; }

protected:
    ~ILobbyParts() = default;
};
