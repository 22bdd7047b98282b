#pragma once

#include "engine/base/Object.h"
#include "platform/StoreRecovery.h"

/// Tells the player, once the lobby is up, that the saved game was missing or could not be read: which backup the game
/// went on from and how old it was, or that the game starts anew; and where the damaged file is kept. A player who had
/// nothing to lose is told nothing.
class RecoveryNotice final : public Object {
public:
    /// Takes what the store found when it opened, and listens for an entry that it recovers later.
    RecoveryNotice();

    /// Shows what is waiting for the lobby, or for the answer to another notice; and again what a scene change took
    /// away unanswered.
    void OnFrame();

    /// In the player's language.
    static std::string TextOf(const StoreRecovery& recovery);

private:
    void Show();

    // Of the store's last recovery.
    bool _isPending = false;  // not yet shown
    bool _isShown = false;    // on screen until the player answers it
};
