#pragma once

#include <array>
#include <string_view>
#include <system_error>

#include "engine/base/Object.h"

/// Tells the player that progress cannot be saved, and where and why: in a notice, once when saves begin to fail and
/// again only after one has succeeded in between. The preference store goes on trying with each save, so once the
/// cause is mended nothing is lost.
class SaveFailureNotice final : public Object {
public:
    /// The texts that give the reason of a failure in the player's words, where the game has them.
    static constexpr std::array<std::string_view, 3> ReasonKeys = {"MESSAGE_SAVE_FULL", "MESSAGE_SAVE_DENIED",
                                                                   "MESSAGE_SAVE_IN_USE"};
    /// One of `ReasonKeys`; empty for a failure that only the system's own message describes.
    static std::string_view ReasonKeyOf(std::error_code error);

    /// Listens to the preference store, and takes a failure that came before.
    SaveFailureNotice();

    /// Shows a failure that came while no notice could be shown, or whose notice a scene change took away unanswered.
    void OnFrame();

private:
    void Show();

    std::error_code _pending;  // not yet shown
    std::error_code _shown;    // on screen until the player answers it
};
