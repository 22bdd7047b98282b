#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/Manager.h"
#include "framework/sound/SoundData.h"
#include "framework/sound/SoundType.h"

/// Plays music, with fades, and overlapping effects, both by name. The clips come from the label "sounds", which the
/// entry scene preloads. An empty name plays nothing; an unknown one is an error.
class GameSoundManager final : public MonoManager<GameSoundManager> {
public:
    static constexpr std::string_view CarHit = "hit_car";
    static constexpr std::string_view GetGold = "coin_get";
    static constexpr std::string_view BattleBGM = "battle_bgm_01";
    static constexpr std::string_view Btn_01 = "button_01";
    static constexpr std::string_view BarrackDie = "boom";
    static constexpr std::string_view Helicopter = "helicopter_01";
    static constexpr std::string_view Reward = "ui_reward";
    static constexpr std::string_view LvUP = "ui_levelup";

    static constexpr double RepeatGuard = 0.1;  // real seconds within which one effect plays once
    static constexpr float MinEffectVolume = 0.1f;

    void Init() override;
    void Delete() override {}

    /// Changes the music. While the music is off, the name is remembered.
    void PlayBGM(std::string_view bgmName, std::string_view fileExtension = "wav");
    void Play2D(std::string_view pathName, float volume = 1, std::string_view fileExtension = "wav");
    void Play2D(eSoundType soundType);
    /// A voice line in the player's language.
    void Play2DCharSound(std::string_view pathName, float volume = 1, std::string_view fileExtension = "wav");

    /// 0 stops the music; raising it again restarts the music that was last asked for.
    void SetBGMVolume(float volume);
    /// Applies the effects option.
    void SetSFXVolume();

    /// Starts the music again, or without `isForcus` resumes it.
    void Restart(bool isForcus);
    /// Pauses both sources.
    void Stop();

    const std::string& BgmName() const { return _bgmName; }

private:
    SoundDatas::PlaySoundData* LoadAudioClip(std::string_view soundName, std::string_view fileExtension);

    SoundDatas::SoundData _SoundData;
    std::string _bgmName;
    std::map<std::string, SoundDatas::PlaySoundData, std::less<>> _audioDic;
};
