#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/options/SystemLanguage.h"

/// The player's options. Each is read from and written to the preference store on every access.
class OptionValues {
public:
    /// The frame-rate choices; `Frame` is an index into them.
    static constexpr std::array<int, 2> Frames{60, 30};

    /// Puts the frame rate back to 60, whatever was chosen last time.
    static void Init();

    static int Frame();
    static void SetFrame(int index);
    static bool IsFrame60() { return Frame() == 0; }
    static bool IsFrame30() { return Frame() == 1; }

    /// An index into `LocalGameData::UseLangs`; the device's language until the player has chosen one that is offered.
    static int Lang();
    static void SetLang(int index);
    /// 0 for a language that is not offered.
    static int GetGlobalLangNum(SystemLanguage type);
    static SystemLanguage GetCurrentGlobalLang();
    /// The locale code of the current language: "en", "zh-Hans", ...
    static std::string_view GetLanguageIdentifier();
    /// The offered languages with their display names, in option order.
    static std::vector<std::pair<SystemLanguage, std::string>> GlobalLangs();
    static std::vector<std::string> GlobalLangNames();

    /// Levels from 0 to 100.
    static int BGMSound();
    static void SetBGMSound(int level);
    static int SFXSound();
    static void SetSFXSound(int level);

    static bool IsBGMSound() { return BGMSound() != 0; }
    static void SetIsBGMSound(bool isOn) { SetBGMSound(isOn ? FullLevel : 0); }
    static bool IsSFXSound() { return SFXSound() != 0; }
    static void SetIsSFXSound(bool isOn) { SetSFXSound(isOn ? FullLevel : 0); }

    /// The volumes that the levels stand for.
    static float BGM();
    static float SFX();

private:
    static constexpr int FullLevel = 100;
};
