/*
 * Plays sounds through SDL_mixer in two layers. An AudioSource lists its voices, with the real
 * time at which each ends, and passes volume, pause and stop on to Audio by voice id. Audio hands
 * out the ids and maps them to mixer channels, or to the single music stream for a loop. Ids only
 * rise, so a call for a voice whose channel has gone to another finds nothing. Since ends are
 * reckoned from clip lengths and the clock, a source needs no device to know whether it plays.
 */
#include "engine/audio/Audio.h"

#include <cstring>
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Settings.h"
#include "engine/audio/Limiter.h"
#include "engine/base/Math.h"
#include "engine/host/Host.h"
#include "engine/host/LibraryLog.h"
#include "engine/time/Time.h"

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 48;

Path SoundFolder() {
    return Assets::Get().BakedFolder() / "sounds";
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const Path& file : FilesBelow(SoundFolder(), ".wav")) names.push_back(file.stem());
    return names;
}

const RegisterAssetKind SoundKind(
    "sound", [](const std::string& name) -> AssetPtr { return AudioClip::Load(name); }, SoundNames);

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& name) {
    // The header that bake writes: 44 bytes, with the bytes per second at 28 and the size of the samples at 40.
    const Path file = SoundFolder() / (name + ".wav");
    uint32_t header[11] = {};
    // Byte 28 is header[7] and byte 40 is header[10]. A missing or short file fails the read, and
    // a rate of zero is refused because it divides below. 88200 bytes of samples at 44100 bytes
    // per second last 2 seconds.
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header) || !header[7]) {
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, file, static_cast<float>(header[10]) / static_cast<float>(header[7]));
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    // A voice keeps its own volume apart from the source's, so the product can be formed anew: 0.5
    // under a source at 0.4 plays at 0.2.
    for (const Voice& voice : _voices) Audio::Get().SetVolume(voice.id, voice.volume * _volume);
}

void AudioSource::Play() {
    for (const Voice& voice : _voices) {
        if (!voice.isOneShot) Audio::Get().Stop(voice.id);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.isOneShot; });
    if (_clip) Start(*_clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (clip) Start(*clip, volume, true);
}

void AudioSource::Start(const AudioClip& clip, float volume, bool isOneShot) {
    // This must come before the sweep: paused voices hold the time left in endTime, and compared
    // with the clock they would pass for ended.
    Resume();
    std::erase_if(_voices, [](const Voice& voice) { return voice.endTime <= Time::Real(); });
    const bool loops = loop && !isOneShot;
    // Infinity stays infinity when Pause subtracts and Resume adds the time, so a loop is never
    // swept as ended.
    const double endTime = loops ? std::numeric_limits<double>::infinity() : Time::Real() + clip.Length();
    _voices.push_back({Audio::Get().Start(clip, volume * _volume, loops), volume, endTime, isOneShot});
}

bool AudioSource::IsPlaying() const {
    return !_paused && std::ranges::any_of(_voices, [](const Voice& voice) { return voice.endTime > Time::Real(); });
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(_voices, {})) Audio::Get().Stop(voice.id);
    _paused = false;
}

void AudioSource::Pause() {
    // A second pause must not subtract the time again.
    if (std::exchange(_paused, true)) return;
    for (Voice& voice : _voices) {
        // A voice due to end at 12 and paused at 10 keeps 2; resumed at 30, it ends at 32.
        voice.endTime -= Time::Real();
        Audio::Get().SetPaused(voice.id, true);
    }
}

void AudioSource::Resume() {
    if (!std::exchange(_paused, false)) return;
    for (Voice& voice : _voices) {
        voice.endTime += Time::Real();
        Audio::Get().SetPaused(voice.id, false);
    }
}

Audio::Audio() {
    _isOpen = !Host::Get().IsSimulated() && Open();
    // Without a device at the start neither signal is followed, and the game stays silent
    // throughout.
    if (!_isOpen) return;
    Host::Get().pauseChanged.Add(*this, [this](bool paused) {
        _hostPaused = paused;
        // A channel that its source has paused stays paused when the host resumes.
        for (int i = 0; i < std::ssize(_channels); ++i) paused || _channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
        PauseLoop();
    });
    Host::Get().audioDeviceChanged.Add(*this, [this] {
        // Samples are decoded to the device's format, so they go with the old device, as do the
        // sounds under way. After a reopening that failed, Close does nothing and Open is tried
        // again.
        Close();
        _isOpen = Open();
    });
}

Audio::~Audio() {
    Close();
}

bool Audio::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Notice("Playing without sound: {}", SDL_GetError());
        return false;
    }
    // The device converts from floating point if it must; the mixer's sum in it is not clamped at full scale. The game
    // says why there is no sound; what the sound library says on the way is diagnostic.
    if (const QuietLibraries quiet; Mix_OpenAudio(SampleRate, AUDIO_F32SYS, 2, BufferSamples) != 0) {
        Log::Notice("Playing without sound: {}", Mix_GetError());
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have settled on another rate or channel count than was asked for, and the
    // limiter must work with the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    const Settings& settings = Settings::Get();
    const auto ceiling = static_cast<float>(settings.Number("mix_ceiling"));
    const auto release = static_cast<float>(settings.Number("mix_release"));
    if (ceiling > 0) settings.Report("mix_ceiling", "must be at most 0 dB");
    if (release < 0) settings.Report("mix_release", "must not be negative");
    _limiter = std::make_unique<Limiter>(std::min(ceiling, 0.0f), std::max(release, 0.0f), rate, channels);
    // The mixer calls this on its audio thread, so the limiter must exist before it is hooked in.
    // A stream of 8192 bytes is 2048 floats, or 1024 stereo frames.
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        },
        _limiter.get());
    _channels.resize(Mix_AllocateChannels(ChannelCount));
    return true;
}

void Audio::Close() {
    // The order below matters: playback is halted before the samples are freed, and the limiter
    // goes last, when the callback that uses it is unhooked and the device closed.
    if (!std::exchange(_isOpen, false)) return;
    StopLoop();
    Mix_HaltChannel(-1);
    _channels.clear();
    _samples.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    _limiter.reset();
}

int Audio::Start(const AudioClip& clip, float volume, bool loop) {
    // Listeners are told and an id is given out even if nothing will be heard, be it for want of a
    // device, a free channel or a readable file.
    started.Raise(clip, volume);
    const int voice = ++_lastVoice;
    if (!_isOpen) return voice;

    if (loop) {
        StartLoop(clip, volume, voice);
        return voice;
    }
    auto [entry, isNew] = _samples.try_emplace(clip.Name(), nullptr, Mix_FreeChunk);
    auto& chunk = entry->second;
    // A failed load leaves its empty entry in the map, so the file is tried and reported once for
    // as long as the device stays open.
    if (isNew) chunk.reset(Mix_LoadWAV(clip.File().c_str()));
    if (isNew && !chunk) Log::Error("{}: {}", clip.File().string(), Mix_GetError());
    // With every channel busy, one more sound would not be heard anyway.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !chunk) return voice;
    // The channel is claimed first because SetVolume finds it by its voice, and the volume is set
    // before playing so that the sound does not begin at the last one's level.
    _channels[channel] = {voice};
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, chunk.get(), 0);
    return voice;
}

void Audio::StartLoop(const AudioClip& clip, float volume, int voice) {
    // The loop before goes first, so that two are never open at once.
    StopLoop();
    _loop = {Mix_LoadMUS(clip.File().c_str()), Mix_FreeMusic};
    // _loopVoice is still 0 here, an id no voice has, since they start at 1.
    if (!_loop) return Log::Error("{}: {}", clip.File().string(), Mix_GetError());
    _loopVoice = voice;
    SetVolume(voice, volume);
    PauseLoop();
}

void Audio::StopLoop() {
    Mix_HaltMusic();
    _loop.reset();
    _loopVoice = 0;
    _loopPaused = false;
}

// Starting the stream would resume it, so a loop that comes while paused starts only once nothing holds it.
void Audio::PauseLoop() const {
    if (_hostPaused || _loopPaused) return Mix_PauseMusic();
    // A paused stream still counts as playing, so a loop paused midway goes on from there instead
    // of starting over.
    if (_loop && !Mix_PlayingMusic()) Mix_PlayMusic(_loop.get(), -1);
    Mix_ResumeMusic();
}

int Audio::ChannelOf(int voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

void Audio::SetVolume(int voice, float volume) {
    // The clamp comes after the volumes are multiplied: a one-shot at 2 under a source at 0.25
    // arrives as 0.5, which is level 64 of 128.
    const int level = RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
    if (IsLoop(voice)) Mix_VolumeMusic(level);
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, level);
}

void Audio::SetPaused(int voice, bool paused) {
    if (IsLoop(voice)) {
        // Kept apart from _hostPaused, so a source that resumes while the host is paused does not
        // set the music going.
        _loopPaused = paused;
        PauseLoop();
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        _channels[channel].paused = paused;
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Audio::Stop(int voice) {
    if (IsLoop(voice)) StopLoop();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}
