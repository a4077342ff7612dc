/*
 * Measures the loudness and true peak of the .ogg files below some folders, then prints a table, a
 * summary of each kind and a count of the sounds that miss. `report` joins what `measure` finds in
 * each folder, and `measure` asks `softnessIn` which targets the scores lower. One test, `isOff`,
 * decides both the mark on a row and the exit status, so the two agree. Exceptions that reach
 * `main` are printed and give status 1, as a sound that is off does.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "bake/Files.h"
#include "bake/picture/Library.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/OggFile.h"
#include "bake/sound/ScoreParser.h"

namespace velko::bake {
namespace {

constexpr auto USAGE = R"(Usage: ./dev loudness [FOLDER...]

Measures every sound in the folders (by default the baked assets, build/assets): its integrated loudness in LUFS
and its true peak in dBTP, beside the loudness that the baker gives its kind. Fails if a sound lies more than
1 LU off its target or above the ceiling.)";

constexpr double TOLERANCE = 1;

struct Measured {
    std::string name;
    bool music = false;
    double seconds = 0;
    double target = 0;
    Loudness loudness;
};

/// Where its scores say that a sound is softer than the rest of its kind, by how much.
std::map<std::string, double> softnessIn(const fs::path& source) {
    std::map<std::string, double> softness;
    if (!fs::is_directory(source)) return softness;
    for (const fs::path& file : filesIn(source, ".score")) {
        try {
            // The whole file is parsed before the loop begins, so one that fails to parse adds
            // none of its scores. A name met twice keeps the later value.
            for (const Score& score : parseScores(readFile(file))) softness[score.name] = score.softer;
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
            // The baker reports a score that cannot be read; its sounds are measured against the usual
            // target.
        }
    }
    return softness;
}

std::vector<Measured> measure(const fs::path& project, const fs::path& folder) {
    std::vector<Measured> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".ogg") continue;
        const fs::path relative = fs::relative(entry.path(), folder);
        // The path below the measured folder is looked up below the project's assets: for
        // `a/b.ogg`, the scores are sought in the assets' `a`. A measured folder must therefore be
        // laid out like the assets' root for its softer targets to be found.
        const auto softness = softnessIn(project / ASSETS_FOLDER / relative.parent_path());
        const Audio audio = readOgg(entry.path());
        // The channels alone tell the kind: one is an effect or a voice, more are music.
        const bool music = audio.channels.size() > 1;
        // A sound belongs to the score named like its file without the extension. If that score is
        // softer by 3, the target lies 3 LU below that of its kind.
        const auto softer = softness.find(entry.path().stem().string());
        sounds.push_back({.name = relative.string(),
                          .music = music,
                          .seconds = audio.seconds(),
                          .target = (music ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) -
                                    (softer == softness.end() ? 0 : softer->second),
                          .loudness = Loudness::of(audio)});
    }
    // Directory iteration has no set order; sorting keeps the table the same from run to run.
    std::ranges::sort(sounds, {}, &Measured::name);
    return sounds;
}

// Loudness may miss on either side, the peak only upwards and without tolerance. With a target of
// -20, a sound at -21 still passes and one at -21.5 is off.
bool isOff(const Measured& sound) {
    return std::abs(sound.loudness.integrated - sound.target) > TOLERANCE ||
           sound.loudness.truePeak > TRUE_PEAK_CEILING;
}

void summarize(const std::vector<Measured>& sounds, bool music) {
    std::vector<double> loudness, peaks;
    for (const Measured& sound : sounds) {
        if (sound.music != music) continue;
        loudness.push_back(sound.loudness.integrated);
        peaks.push_back(sound.loudness.truePeak);
    }
    // A kind without sounds prints nothing; `front` and `back` below need at least one value.
    if (loudness.empty()) return;
    // Sorts its own copy of the values. Of an even number, the upper of the middle two counts as
    // the median: index 2 of 4.
    const auto line = [](const char* what, std::vector<double> values, const char* unit) {
        std::ranges::sort(values);
        std::printf("  %-10s min %6.1f  median %6.1f  max %6.1f %s\n", what, values.front(),
                    values[values.size() / 2], values.back(), unit);
    };
    std::printf("%s: %zu, target %.0f LUFS, ceiling %.0f dBTP\n", music ? "music" : "effects and voices",
                loudness.size(), music ? MUSIC_LOUDNESS : EFFECT_LOUDNESS, TRUE_PEAK_CEILING);
    line("loudness", loudness, "LUFS");
    line("true peak", peaks, "dBTP");
}

int report(const fs::path& project, const std::vector<fs::path>& folders) {
    std::vector<Measured> sounds;
    for (const fs::path& folder : folders)
        std::ranges::move(measure(project, folder), std::back_inserter(sounds));
    // Without this, folders that hold no sounds would count 0 off and end as a success.
    if (sounds.empty()) throw std::runtime_error("There are no sounds there");

    std::printf("%-46s %-6s %7s %7s %7s %7s\n", "sound", "kind", "seconds", "target", "LUFS", "dBTP");
    for (const Measured& sound : sounds) {
        std::printf("%-46s %-6s %7.2f %7.1f %7.1f %7.1f%s\n", sound.name.c_str(),
                    sound.music ? "music" : "effect", sound.seconds, sound.target, sound.loudness.integrated,
                    sound.loudness.truePeak, isOff(sound) ? "  off" : "");
    }
    std::printf("\n");
    summarize(sounds, false);
    summarize(sounds, true);
    const auto off = std::ranges::count_if(sounds, isOff);
    std::printf("%td of %zu off their target by more than %.0f LU or above the ceiling\n", off, sounds.size(),
                TOLERANCE);
    return off == 0 ? 0 : 1;
}

}  // namespace
}  // namespace velko::bake

/// The first argument is the project's folder; ./dev supplies it.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << velko::bake::USAGE << "\n";
        return arguments.empty() ? 2 : 0;
    }
    try {
        const fs::path project = arguments.front();
        std::vector<fs::path> folders(arguments.begin() + 1, arguments.end());
        // The default lies in the project's folder, while relative folders from the command line
        // start at the working directory.
        if (folders.empty()) folders.push_back(project / "build/assets");
        return velko::bake::report(project, folders);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
