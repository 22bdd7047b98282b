#pragma once

#include "engine/audio/Audio.h"
#include "engine/time/Routine.h"

namespace SoundDatas {

/// One cached clip.
struct PlaySoundData {
    double PlayTime = 0;  // real time until which it may not start again as an effect
    AudioClipPtr _AudioClip;
};

/// The two sources with their volumes, and the music's fades. A volume of 0 silences its source.
class SoundData {
public:
    static constexpr float FadeTime = 0.5f;  // seconds

    void Init(AudioSource& music, AudioSource& effects, float bgm, float sfx);

    /// Fades the music that is playing out, and `clip` in.
    Routine PlayBGM(AudioClipPtr clip);
    void PlayUI(const PlaySoundData& sound, float volume);
    void Play3D(const PlaySoundData& sound, float volume) { PlayUI(sound, volume); }

    /// One step of a fade; true when it is the last.
    static bool SetVolume(AudioSource& source, float start, float target, float runTime, float duration);

    Handle<AudioSource> BGM_2D;
    Handle<AudioSource> SubAudio_2D;
    float CurBGMVolume = 0;
    float CurSFXVolume = 0;

private:
    /// Reads `target` on every step, so that a fade-in follows a change of the volume.
    Routine Fade(const float& target);
};

}  // namespace SoundDatas
