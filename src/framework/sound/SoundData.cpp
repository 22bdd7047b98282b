/*
 * Changes the music in sequence on a single source: the old clip fades to silence, then the new
 * one starts at volume 0 and rises to the current music volume. The fades are routines that take
 * one step per frame.
 */
#include "framework/sound/SoundData.h"

#include "engine/base/Math.h"
#include "engine/time/Time.h"

namespace SoundDatas {
namespace {

constexpr float Silence = 0;

}  // namespace

void SoundData::Init(AudioSource& music, AudioSource& effects, float bgm, float sfx) {
    BGM_2D = music;
    SubAudio_2D = effects;
    CurBGMVolume = bgm;
    CurSFXVolume = sfx;
    music.loop = true;
    music.SetVolume(bgm);
    effects.SetVolume(sfx);
}

Routine SoundData::PlayBGM(AudioClipPtr clip) {
    const bool isPlaying = BGM_2D->Clip() && BGM_2D->IsPlaying();
    // The clip that is asked for may have been on its way out: it only needs its volume back.
    if (!isPlaying || BGM_2D->Clip() != clip) {
        if (isPlaying) co_await Fade(Silence);
        BGM_2D->SetClip(clip);
        BGM_2D->SetVolume(0);
        BGM_2D->Play();
    }
    co_await Fade(CurBGMVolume);
}

void SoundData::PlayUI(const PlaySoundData& sound, float volume) {
    if (CurSFXVolume > 0) SubAudio_2D->PlayOneShot(sound._AudioClip, volume);
}

bool SoundData::SetVolume(AudioSource& source, float start, float target, float runTime, float duration) {
    const bool isOver = runTime >= duration;
    // At the end the target is set exactly, and a duration of 0 never divides. Going from 0.8 to
    // 0, 0.25 s into 0.5 s gives 0.4.
    source.SetVolume(isOver ? target : Lerp(start, target, Clamp01(runTime / duration)));
    return isOver;
}

Routine SoundData::Fade(const float& target) {
    const float start = BGM_2D->Volume();
    // Set back by one frame, so that the first step already moves the volume.
    const double startTime = Time::Real() - Time::Delta();
    while (!SetVolume(*BGM_2D, start, target, static_cast<float>(Time::Real() - startTime), FadeTime)) {
        co_await NextFrame();
    }
}

}  // namespace SoundDatas
