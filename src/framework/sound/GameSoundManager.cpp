/*
 * Plays looping music and short effects through two audio sources on the manager's own node.
 * LoadAudioClip turns names into cached clips, and SoundData does the playing and the music's
 * fades. Init has to run first, since it hands over the sources. The music's name is kept while
 * the music is off, which is how it can come back.
 */
#include "framework/sound/GameSoundManager.h"

#include "engine/time/Time.h"
#include "framework/assets/Resource.h"
#include "framework/options/OptionValues.h"

namespace {

// With the clip gone too, SoundData::PlayBGM finds nothing to fade out and starts the next music
// directly.
void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

}  // namespace

void GameSoundManager::Init() {
    MonoManager::Init();
    AudioSource& music = GetNode().Add<AudioSource>();
    AudioSource& effects = GetNode().Add<AudioSource>();
    _SoundData.Init(music, effects, OptionValues::BGM(), OptionValues::SFX());
}

void GameSoundManager::PlayBGM(std::string_view bgmName, std::string_view fileExtension) {
    if (IsDestroyed() || bgmName.empty() || bgmName == _bgmName) return;
    // Kept before the volume check, so that SetBGMVolume can start this music later.
    _bgmName = bgmName;
    if (_SoundData.CurBGMVolume <= 0) return;

    if (const auto* music = LoadAudioClip(bgmName, fileExtension)) {
        // A fade still running would work on the same source's volume as the new one.
        Routines::StopAll(*this);
        Routines::Start(*this, _SoundData.PlayBGM(music->_AudioClip));
    }
}

void GameSoundManager::Play2D(std::string_view pathName, float volume, std::string_view fileExtension) {
    if (IsDestroyed() || pathName.empty() || _SoundData.CurSFXVolume <= 0) return;
    auto* sound = LoadAudioClip(pathName, fileExtension);
    // The guard is per sound name: one played at 5.0 s is refused until 5.1 s has passed, while
    // other sounds still start.
    if (!sound || sound->PlayTime >= Time::Real()) return;
    sound->PlayTime = Time::Real() + RepeatGuard;
    _SoundData.PlayUI(*sound, std::max(volume, MinEffectVolume));
}

void GameSoundManager::Play2D(eSoundType soundType) {
    if (soundType == eSoundType::UI_Win) Play2D(Helicopter);
    if (soundType == eSoundType::ui_Reward) Play2D(Reward);
}

void GameSoundManager::Play2DCharSound(std::string_view pathName, float volume, std::string_view fileExtension) {
    if (pathName.empty()) return;
    std::string name(pathName);
    if (name.find("Public") == name.npos) {
        // "hello" becomes "hello_KOR" in Korean and "hello_EN" in any other language.
        name += OptionValues::GetCurrentGlobalLang() == SystemLanguage::Korean ? "_KOR" : "_EN";
    }
    Play2D(name, volume, fileExtension);
}

void GameSoundManager::SetBGMVolume(float volume) {
    if (IsDestroyed()) return;
    AudioSource& music = *_SoundData.BGM_2D;
    _SoundData.CurBGMVolume = volume;
    music.SetVolume(volume);
    if (volume <= 0) {
        // The routine goes first, or it could still set a clip and play it on the silenced source.
        Routines::StopAll(*this);
        Silence(music);
    }
    // Emptying _bgmName gets the same name past PlayBGM's repeat check; at volume 0 PlayBGM merely
    // stores it again.
    if (!music.IsPlaying()) PlayBGM(std::exchange(_bgmName, {}));
}

void GameSoundManager::SetSFXVolume() {
    if (IsDestroyed()) return;
    _SoundData.CurSFXVolume = OptionValues::SFX();
    _SoundData.SubAudio_2D->SetVolume(_SoundData.CurSFXVolume);
    if (_SoundData.CurSFXVolume <= 0) Silence(*_SoundData.SubAudio_2D);
}

void GameSoundManager::Restart(bool isForcus) {
    if (IsDestroyed() || _SoundData.CurBGMVolume <= 0) return;
    AudioSource& music = *_SoundData.BGM_2D;
    if (isForcus) {
        music.Play();
    } else if (!music.IsPlaying()) {
        music.Resume();
    }
}

void GameSoundManager::Stop() {
    if (IsDestroyed()) return;
    if (_SoundData.BGM_2D->IsPlaying()) _SoundData.BGM_2D->Pause();
    if (_SoundData.SubAudio_2D->IsPlaying()) _SoundData.SubAudio_2D->Pause();
}

SoundDatas::PlaySoundData* GameSoundManager::LoadAudioClip(std::string_view soundName, std::string_view fileExtension) {
    // The extension is no part of the cache key. A failed load is not cached, so the next call
    // tries again.
    if (const auto cached = _audioDic.find(soundName); cached != _audioDic.end()) return &cached->second;

    const std::string path = Resource::ArtPath(fmt::format("Sounds/{}.{}", soundName, fileExtension));
    const AudioClipPtr clip = Resource::LoadAssetAtPath<AudioClip>(eAssetBundlePathType::Common, path, false);
    if (!clip) {
        Log::Error("can not found sound error! {}", soundName);
        return nullptr;
    }
    return &(_audioDic[std::string(soundName)] = {0, clip});
}
