#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
class Limiter;

/// A baked sound: the asset kind "sound", whose sources are the sounds' names. Its samples are read when it first
/// plays, or as it plays if it loops.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, Path file, float length)
        : _name(std::move(name)), _file(std::move(file)), _length(length) {}

    /// Null when no sound of that name has been baked.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);

    const std::string& Name() const { return _name; }
    const Path& File() const { return _file; }
    float Length() const { return _length; }  // seconds

private:
    std::string _name;
    Path _file;
    float _length;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Plays one clip of its own, which may loop, and any number of overlapping one-shots, all under one volume.
/// It answers the same with and without an audio device.
class AudioSource final : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    /// Takes effect at the next `Play`.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1);
    // These four concern the one-shots too.
    bool IsPlaying() const;
    void Stop();
    void Pause();
    void Resume();

    bool loop = false;

private:
    struct Voice {
        int id;
        float volume;
        double endTime;  // real time; while paused, the time left
        bool isOneShot;
    };

    void OnDisable() override { Stop(); }
    void Start(const AudioClip& clip, float volume, bool isOneShot);

    AudioClipPtr _clip;
    float _volume = 1;
    bool _paused = false;
    std::vector<Voice> _voices;
};

/// The output device. Without one, and on a simulated host, the game runs silent. It falls silent while minimised.
/// A clip that loops is music: it is read from its file as it plays, one at a time, and a loop that starts ends the one
/// before. Every other clip is decoded whole when it first plays, and stays. Sounds are mixed in floating point, where
/// their sum may go past full scale, and a limiter holds the mix under the settings' `mix_ceiling` (dB of full scale),
/// recovering by `mix_release` seconds.
class Audio : public Service<Audio>, public Object {
public:
    Audio();
    ~Audio() override;

    /// Every sound that starts, with its volume.
    Signal<const AudioClip&, float> started;

private:
    friend class AudioSource;

    /// Returns the new voice's id. The calls below ignore a voice that has ended.
    int Start(const AudioClip& clip, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);

    bool Open();
    void Close();
    int ChannelOf(int voice) const;

    bool _isOpen = false;
    /// Touched by the device's thread alone while it is open.
    std::unique_ptr<Limiter> _limiter;
    int _lastVoice = 0;
    struct Channel {
        int voice = 0;
        bool paused = false;
    };
    std::vector<Channel> _channels;
    /// Decoded whole, as the mixer plays them.
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _samples;
    /// The loop that plays, read from its file a little at a time: a tune decoded whole takes some twenty megabytes.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _loop{nullptr, nullptr};
    int _loopVoice = 0;
    bool _loopPaused = false;
    bool _hostPaused = false;

    bool IsLoop(int voice) const { return _loop && voice == _loopVoice; }
    void StartLoop(const AudioClip& clip, float volume, int voice);
    void StopLoop();
    void PauseLoop() const;
};
