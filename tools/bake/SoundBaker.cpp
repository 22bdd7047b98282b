#include "SoundBaker.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "BakeError.h"
#include "BakeFiles.h"
#include "Parallel.h"
#include "Process.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* EffectFormat = "-r 44100 -c 1";
constexpr const char* MusicPeak = "-7";  // dB: the effects play over it

struct Line {
    int number;
    std::string text;
};

struct Sound {
    fs::path file;
    int line = 1;
    std::string name;
    std::string source;  // all that the result depends on
    std::vector<Line> layers;
    Line master;
};

std::vector<Line> LinesOf(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back({static_cast<int>(lines.size()) + 1, line});
    return lines;
}

std::vector<Sound> ReadRecipes(const fs::path& file) {
    std::vector<Sound> sounds;
    for (const auto& [number, text] : LinesOf(ReadSource(file))) {
        if (text.empty() || text.starts_with('#')) continue;
        if (text.starts_with('[') && text.ends_with(']')) {
            sounds.push_back({.file = file, .line = number, .name = text.substr(1, text.size() - 2)});
            continue;
        }
        if (sounds.empty()) throw BakeError(file, number, "a recipe begins with [name]");
        sounds.back().source += text + '\n';
        if (text.starts_with('=')) {
            sounds.back().master = {number, text.substr(1)};
        } else {
            sounds.back().layers.push_back({number, text});
        }
    }
    return sounds;
}

/// One sound's scratch folder, in which the tools run.
class Studio {
public:
    Studio(const Sound& sound, fs::path folder) : _sound(sound), _folder(std::move(folder)) {
        fs::create_directories(_folder);
    }
    ~Studio() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    std::string Record() const {
        _sound.file.extension() == ".abc" ? RecordTune() : RecordEffect();
        return ReadSource(_folder / "result.wav");
    }

private:
    std::string Run(int line, const std::string& command) const {
        std::istringstream words(command);
        const auto [succeeded, output] = RunProcess({std::istream_iterator<std::string>(words), {}}, _folder);
        if (!succeeded) throw BakeError(_sound.file, line, output.substr(0, output.find('\n')));
        return output;
    }

    /// The layers have room to spare, so only the finished sound can clip.
    void Finish(int line, const std::string& inputs, const std::string& effects) const {
        const std::string output = Run(line, fmt::format("sox -R {} -b 16 -e signed result.wav {}", inputs, effects));
        if (output.find("clipped") != output.npos) throw BakeError(_sound.file, line, _sound.name + " clips");
    }

    void RecordEffect() const {
        if (_sound.layers.empty() || _sound.master.text.empty()) {
            throw BakeError(_sound.file, _sound.line, "a recipe needs at least one layer and a last line with =");
        }
        std::string inputs = _sound.layers.size() > 1 ? "-m" : "";
        for (const auto& [number, text] : _sound.layers) {
            Run(number, fmt::format("sox -R {} -n -b 32 {}.wav {}", EffectFormat, number, text));
            inputs += fmt::format(" -v 0.05 {}.wav", number);
        }
        Finish(_sound.master.number, inputs, _sound.master.text);
    }

    void RecordTune() const {
        double beats = 0, tempo = 0;
        for (const Line& line : LinesOf(_sound.source)) {
            std::sscanf(line.text.c_str(), "%% loop: %lf beats", &beats);
            std::sscanf(line.text.c_str(), "Q:1/4=%lf", &tempo);
        }
        if (beats <= 0 || tempo <= 0) throw BakeError(_sound.file, 1, "a tune needs Q:1/4=N and % loop: N beats");

        // abc2midi and fluidsynth exit with 0 whatever happens, so their words are read instead.
        fs::copy_file(_sound.file, _folder / "tune.abc", fs::copy_options::overwrite_existing);
        for (const Line& said : LinesOf(Run(1, "abc2midi tune.abc -o tune.mid"))) {
            if (!said.text.starts_with("Error") && !said.text.starts_with("Warning")) continue;
            int line = 1;
            std::sscanf(said.text.c_str(), "%*s in line-char %d", &line);
            throw BakeError(_sound.file, line, said.text);
        }
        if (!fs::exists(SoundFont)) throw BakeError(_sound.file, 1, fmt::format("{} is not installed", SoundFont));
        Run(1, fmt::format("fluidsynth -niq -r 44100 -g 0.2 -O s32 -o synth.dynamic-sample-loading=1 -F whole.wav {} "
                           "tune.mid",
                           SoundFont));

        // What rings on past the end is laid over the beginning, so the loop has no seam.
        const double seconds = beats * 60 / tempo;
        Run(1, fmt::format("sox whole.wav body.wav trim 0 {}", seconds));
        Run(1, fmt::format("sox whole.wav tail.wav trim {}", seconds));
        Finish(1, "-m body.wav tail.wav", fmt::format("trim 0 {} gain -n {}", seconds, MusicPeak));
    }

    const Sound& _sound;
    fs::path _folder;
};

void Bake(const Sound& sound, const fs::path& folder) {
    const fs::path result = folder / (sound.name + ".wav"), stamp = folder / (sound.name + ".source");
    if (fs::exists(result) && fs::exists(stamp) && ReadSource(stamp) == sound.source) return;
    WriteBaked(result, Studio(sound, folder / (sound.name + ".scratch")).Record());
    WriteBaked(stamp, sound.source);
}

}  // namespace

std::vector<std::string> BakeSounds(const fs::path& content, const fs::path& out) {
    std::map<std::string, Sound> byName;
    try {
        std::error_code noSounds;
        for (const fs::path& file : fs::recursive_directory_iterator(content / "sounds", noSounds)) {
            std::vector<Sound> found;
            if (file.extension() == ".sox") found = ReadRecipes(file);
            if (file.extension() == ".abc") found = {{.file = file, .name = file.stem(), .source = ReadSource(file)}};
            for (const Sound& sound : found) {
                if (!byName.emplace(sound.name, sound).second) {
                    throw BakeError(file, sound.line, "there is another sound called " + sound.name);
                }
            }
        }
    } catch (const BakeError& error) {
        return {error.what()};
    }

    const fs::path folder = fs::absolute(out / "sounds");
    fs::create_directories(folder);
    for (const fs::path& baked : fs::directory_iterator(folder)) {
        if (!byName.contains(baked.stem())) fs::remove_all(baked);
    }
    std::vector<const Sound*> sounds;
    for (const auto& [name, sound] : byName) sounds.push_back(&sound);
    return RunInParallel(sounds.size(), [&](size_t index) { Bake(*sounds[index], folder); });
}
