/*
 * Bakes .sox recipes and .abc tunes into 16-bit WAV files by running command-line audio tools.
 * BakeSounds reads the levels, gathers the sounds under unique names, clears out results that no
 * longer have a source, then bakes the sounds in parallel. Bake skips a sound whose stamp still
 * matches; otherwise a Studio records it in a scratch folder of its own. Effects and tunes take
 * different routes there, but both end in Finish, which checks for clipping and the peak. A
 * BakeError while reading ends the run before any output is touched, while one from a single sound
 * leaves the others to finish.
 */
#include "SoundBaker.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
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
constexpr const char* LevelsFile = "levels.txt";
// How slowly the limiter that holds a tune's peaks lets go of them.
constexpr double LimiterRelease = 0.2;  // seconds
// What the conversion to 16 bits may add to a peak.
constexpr double PeakSlack = 0.05;  // dB

/// The levels that content/sounds/levels.txt asks for, in dB of full scale.
struct Levels {
    double musicRms = 0;
    double peak = 0;
    // How far a tune's finished RMS may lie from musicRms, in either direction.
    double tolerance = 0;
    std::string source;
};

/// What sox measures of a file, in dB of full scale, all channels together.
struct Measure {
    // Silence is minus infinity dB, and a file whose report has no matching line keeps that value.
    double peak = -std::numeric_limits<double>::infinity();
    double rms = -std::numeric_limits<double>::infinity();
};

// The number counts from 1 and travels with the text, so that a tool's failure can be reported at
// the recipe line that caused it.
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
        // Comments, headings and line numbers stay out of the source, so moving a recipe within
        // its file does not bake it again.
        sounds.back().source += text + '\n';
        if (text.starts_with('=')) {
            sounds.back().master = {number, text.substr(1)};
        } else {
            sounds.back().layers.push_back({number, text});
        }
    }
    return sounds;
}

Levels ReadLevels(const fs::path& file) {
    Levels levels{.source = ReadSource(file)};
    std::map<std::string, double*> fields = {
        {"music_rms", &levels.musicRms}, {"peak", &levels.peak}, {"tolerance", &levels.tolerance}};
    for (const auto& [number, text] : LinesOf(levels.source)) {
        if (text.empty() || text.starts_with('#')) continue;
        std::istringstream words(text);
        std::string name;
        double value = 0;
        words >> name >> value;
        const auto field = fields.find(name);
        if (!words || field == fields.end())
            throw BakeError(file, number, "expected music_rms, peak or tolerance and a number");
        *field->second = value;
        // Each name is struck off once read, so a repeated one is refused just like an unknown
        // one, and whatever is left after the loop is missing.
        fields.erase(field);
    }
    if (!fields.empty()) throw BakeError(file, 1, fields.begin()->first + " is missing");
    if (levels.peak >= 0 || levels.musicRms >= levels.peak) {
        throw BakeError(file, 1, "the peak must be below 0 and music_rms below the peak");
    }
    return levels;
}

/// One sound's scratch folder, in which the tools run.
class Studio {
public:
    // Keeps references to the sound and the levels, so both must outlive the studio.
    Studio(const Sound& sound, const Levels& levels, fs::path folder)
        : _sound(sound), _levels(levels), _folder(std::move(folder)) {
        fs::create_directories(_folder);
    }
    ~Studio() {
        // The error code keeps this from throwing, since it may run while a BakeError is already
        // on its way out.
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
        // The command is split at whitespace alone, with no quoting, so no single argument can
        // hold a space.
        const auto [succeeded, output] = RunProcess({std::istream_iterator<std::string>(words), {}}, _folder);
        if (!succeeded) throw BakeError(_sound.file, line, output.substr(0, output.find('\n')));
        return output;
    }

    /// The layers have room to spare, so only the finished sound can clip. Returns its levels.
    Measure Finish(int line, const std::string& inputs, const std::string& effects) const {
        const std::string output = Run(line, fmt::format("sox -R {} -b 16 -e signed result.wav {}", inputs, effects));
        // sox only warns of clipping and still exits with 0, so its words are searched.
        if (output.find("clipped") != output.npos) throw BakeError(_sound.file, line, _sound.name + " clips");
        const Measure measure = MeasureFile(line, "result.wav");
        // With a peak of -1, for example, a result is accepted up to -0.95 dB.
        if (measure.peak > _levels.peak + PeakSlack) {
            throw BakeError(_sound.file, line,
                            fmt::format("{} peaks at {:.1f} dB, above the {} of {}", _sound.name, measure.peak,
                                        _levels.peak, LevelsFile));
        }
        return measure;
    }

    Measure MeasureFile(int line, const std::string& file) const {
        Measure measure;
        for (const Line& said : LinesOf(Run(line, fmt::format("sox {} -n stats", file)))) {
            // Only a line that begins with these words sets a value. The number right after them
            // is the overall one, ahead of the columns for single channels.
            std::sscanf(said.text.c_str(), "Pk lev dB %lf", &measure.peak);
            std::sscanf(said.text.c_str(), "RMS lev dB %lf", &measure.rms);
        }
        return measure;
    }

    void RecordEffect() const {
        if (_sound.layers.empty() || _sound.master.text.empty()) {
            throw BakeError(_sound.file, _sound.line, "a recipe needs at least one layer and a last line with =");
        }
        // sox will not mix a single input, so one layer goes in without -m.
        std::string inputs = _sound.layers.size() > 1 ? "-m" : "";
        for (const auto& [number, text] : _sound.layers) {
            Run(number, fmt::format("sox -R {} -n -b 32 {}.wav {}", EffectFormat, number, text));
            // At 0.05 even twenty full-scale layers add up to no more than 1. Giving a volume also
            // stops sox from dividing each input by their count, so a new layer does not make the
            // others quieter.
            inputs += fmt::format(" -v 0.05 {}.wav", number);
        }
        Finish(_sound.master.number, inputs, _sound.master.text);
    }

    void RecordTune() const {
        double beats = 0, tempo = 0;
        // Both values stay 0 when their line is absent, so one check below refuses missing and
        // non-positive ones alike.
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
            // "Error in line-char 12-5" yields 12: the first word is skipped and reading stops at
            // the dash. Any other wording leaves the line at 1.
            std::sscanf(said.text.c_str(), "%*s in line-char %d", &line);
            throw BakeError(_sound.file, line, said.text);
        }
        if (!fs::exists(SoundFont)) throw BakeError(_sound.file, 1, fmt::format("{} is not installed", SoundFont));
        Run(1, fmt::format("fluidsynth -niq -r 44100 -g 0.2 -O s32 -o synth.dynamic-sample-loading=1 -F whole.wav {} "
                           "tune.mid",
                           SoundFont));

        // What rings on past the end is laid over the beginning, so the loop has no seam.
        const double seconds = beats * 60 / tempo;
        // 32 beats at a tempo of 120 last 16 seconds. Of a 19 second recording, the body is then
        // the first 16 and the tail the last 3, which are mixed over the loop's first 3.
        Run(1, fmt::format("sox whole.wav body.wav trim 0 {}", seconds));
        Run(1, fmt::format("sox whole.wav tail.wav trim {}", seconds));
        // The trim holds the loop to its exact length even if the tail is longer. With no volumes
        // given, sox halves both inputs, which the gain worked out below makes up for.
        Run(1, fmt::format("sox -m body.wav tail.wav loop.wav trim 0 {}", seconds));

        // A synthesiser's loudness depends on its instruments, so each tune is measured and brought to the same
        // loudness. Its highest peaks would then pass the ceiling, so a limiter with an instant attack holds them
        // under it: the gain of compand comes after its curve, which is flat from the ceiling less that gain. It
        // starts from silence, or it would hold the first bars down.
        const double gain = _levels.musicRms - MeasureFile(1, "loop.wav").rms;
        // The input level that the gain would lift exactly to the ceiling. If the loop measures
        // -32 dB, music_rms is -20 and the peak -1, the gain is 12 and the knee -13: anything
        // louder than -13 is held there, then raised to -1.
        const double knee = _levels.peak - gain;
        // A knee of 0 or more means that even a full-scale input stays within the ceiling after
        // the gain, so no limiter is needed.
        const std::string level = knee < 0 ? fmt::format("compand 0,{} -90,-90,{:.2f},{:.2f},0,{:.2f} {:.2f} -90",
                                                         LimiterRelease, knee, knee, knee, gain)
                                           : fmt::format("gain {:.2f}", gain);
        const Measure measure = Finish(1, "loop.wav", level);
        // Holding down peaks also takes away loudness, so a tune with very high peaks can end well
        // short of the target even though its gain was worked out from it.
        if (std::abs(measure.rms - _levels.musicRms) > _levels.tolerance) {
            throw BakeError(_sound.file, 1,
                            fmt::format("{} is {:.1f} dB RMS under the limiter, not the {} of {}", _sound.name,
                                        measure.rms, _levels.musicRms, LevelsFile));
        }
    }

    const Sound& _sound;
    const Levels& _levels;
    fs::path _folder;
};

void Bake(const Sound& sound, const Levels& levels, const fs::path& folder) {
    const fs::path result = folder / (sound.name + ".wav"), stamp = folder / (sound.name + ".source");
    // The whole text of the levels file is part of the stamp, so any edit there bakes every sound
    // again.
    const std::string source = levels.source + sound.source;
    if (fs::exists(result) && fs::exists(stamp) && ReadSource(stamp) == source) return;
    // Record returns the finished bytes before the temporary Studio goes and takes the scratch
    // folder with it.
    WriteBaked(result, Studio(sound, levels, folder / (sound.name + ".scratch")).Record());
    // The stamp is written last, so a sound that fails is not marked as done and is tried again on
    // the next run.
    WriteBaked(stamp, source);
}

}  // namespace

std::vector<std::string> BakeSounds(const fs::path& content, const fs::path& out) {
    std::map<std::string, Sound> byName;
    Levels levels;
    try {
        levels = ReadLevels(content / "sounds" / LevelsFile);
        std::error_code noSounds;
        for (const fs::path& file : fs::recursive_directory_iterator(content / "sounds", noSounds)) {
            std::vector<Sound> found;
            if (file.extension() == ".sox") found = ReadRecipes(file);
            if (file.extension() == ".abc") found = {{.file = file, .name = file.stem(), .source = ReadSource(file)}};
            for (const Sound& sound : found) {
                // Recipes and tunes all bake into one folder under their names, so a name must be
                // unique across every file of both kinds.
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
    // The stem of theme.wav, theme.source and theme.scratch is theme, so all three go once that
    // sound is gone. This has to finish before the jobs start writing here.
    for (const fs::path& baked : fs::directory_iterator(folder)) {
        if (!byName.contains(baked.stem())) fs::remove_all(baked);
    }
    std::vector<const Sound*> sounds;
    // The map is not changed from here on, so these pointers stay valid while the jobs share it.
    // Unique names give each job its own files, and no lock is needed.
    for (const auto& [name, sound] : byName) sounds.push_back(&sound);
    return RunInParallel(sounds.size(), [&](size_t index) { Bake(*sounds[index], levels, folder); });
}
