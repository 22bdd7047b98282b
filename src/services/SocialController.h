#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "services/SocialData.h"

/// Sign-in, and the one copy of the player's record that each user can keep in the cloud.
///
/// Every request calls its callback exactly once: at once when it is refused, otherwise in a later frame. Wrap a
/// callback that names a shorter-lived object in `Owned`.
class SocialController final : public Object {
public:
    static constexpr std::string_view Empty = "Empty";

    /// Success, and the text that was loaded or the copy's display name.
    using Answer = std::function<void(bool, const std::string&)>;

    SocialController();

    /// Whether a stored text holds a player's record whose stage exists.
    static bool IsPlayable(std::string_view datas);

    bool IsLogin() const;
    bool IsEmptyData() const { return SaveDataName == Empty; }

    /// A new sign-in also starts reading the display name.
    void Login(std::function<void(bool)> onDone = nullptr);
    /// Succeeds with an empty text when there is no copy.
    void OnLoad(std::string_view dataName, Answer onLoadComplete);
    /// Refuses a text that is not `IsPlayable`. The copy's name is always that of the game's record.
    void OnSave(std::string_view dataName, const std::string& datas, Answer done);
    /// Refused unless there is known to be a copy.
    void OnDelete(Answer done);

    /// Reads the copy for its display name, and announces that with `Update_CloudLoadData`.
    void OnLoadFileName();
    void SetSaveName(int64_t ticks);

    std::unique_ptr<BaseSocialData> SocialData;
    /// No text while unknown, `Empty` without a usable copy, else the local time at which the copy's record was saved.
    std::string SaveDataName;
    std::string SocialLoginID;

private:
    std::string CloudName(std::string_view dataName) const;
};
