/*
 * Plans the sound jobs of a folder. Scores and voice-overs are parsed while the list is built, so
 * mistakes in notation and names defined twice stop it before a job runs. Rendering and the
 * checking of recordings wait inside the jobs, where blaming adds a file and line to their faults.
 * The index job is appended last and measures the baked files, so it can only run once the others
 * have finished.
 */
#include "bake/sound/SoundJobs.h"

#include <cmath>

#include "bake/DataJobs.h"
#include "bake/Text.h"
#include "bake/XmlFile.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/OggFile.h"
#include "bake/sound/ScoreParser.h"
#include "bake/sound/Word.h"

namespace velko::bake {
namespace {

/// Changes whenever the same score comes to sound different, so that every sound is made again.
constexpr auto VERSION = "sounds 2\n";
constexpr auto INDEX_FILE = "sounds.xml";
constexpr auto OGG = ".ogg";
constexpr double MILLISECONDS_IN_SECOND = 1000;

struct SpokenLanguage {
    Speech::Language language;
    std::string suffix;
};
const std::map<std::string, SpokenLanguage> SPOKEN_LANGUAGES = {{"en-US", {Speech::Language::english, "_en"}},
                                                                {"ko-KR", {Speech::Language::korean, "_kr"}}};

std::vector<Score> voiceOversOf(const fs::path& dataFile) {
    const XmlFile data(dataFile);
    std::vector<Score> scores;
    for (const pugi::xml_node instruction : data.root().children("instruction")) {
        // An instruction without the attribute counts as false and is skipped before its language
        // is looked at.
        if (!instruction.attribute("voice").as_bool()) continue;
        const auto spoken = SPOKEN_LANGUAGES.find(instruction.attribute("language").value());
        if (spoken == SPOKEN_LANGUAGES.end())
            throw data.errorAt(instruction, "no voice speaks this language");
        // Starts again for each instruction, so the same scene has matching names in both
        // languages: voice_1_en and voice_1_kr. A second voiced instruction in one language would
        // repeat names, which soundJobs refuses.
        int scene = 0;
        for (const pugi::xml_node message : instruction.children("message")) {
            scores.push_back({.name = "voice_" + std::to_string(++scene) + spoken->second.suffix,
                              .line = data.lineOf(message),
                              .source = message.text().get(),
                              .speech = Speech{spoken->second.language, message.text().get()}});
        }
    }
    return scores;
}

std::vector<Score> scoresOf(const fs::path& file) {
    if (file.string().ends_with("_data.xml")) return voiceOversOf(file);
    if (file.extension() != ".score") return {};
    try {
        return parseScores(readFile(file));
    } catch (const NotationError& error) {
        // Only here is the file known; the notation error brings just the line.
        throw BakeError(file, error.line, error.what());
    }
}

/// Makes a job tell its faults as those of a line in a source file.
Job blaming(const fs::path& file, int line, Job job) {
    // The old run is copied into the lambda before the member is replaced. File and line are held
    // by value, because the job runs after the caller's loop has moved on.
    job.run = [file, line, run = job.run] {
        try {
            return run();
        } catch (const std::runtime_error& error) {
            throw BakeError(file, line, error.what());
        }
    };
    return job;
}

Job scoreJob(const Folder& folder, const Score& score) {
    const std::string name = score.name + OGG;
    // The inputs join the version to the words of the score, so changing either alters them. The
    // lambda copies the score and folder, which may be gone when it runs.
    return {folder, name, VERSION + score.source, [=] {
                writeMastered(render(score), folder.baked / name);
                return Products{.files = {name}};
            }};
}

Job recordingJob(const Folder& folder, const fs::path& file) {
    // Starts from a job that holds the recording's bytes, then puts a check before its run. A file
    // that is no sound makes secondsOfOgg throw, and one of zero length is refused here.
    Job job = textJob(folder, file.filename(), readFile(file));
    job.run = [file, copy = job.run] {
        if (secondsOfOgg(file) <= 0) throw std::runtime_error("the recording is empty");
        return copy();
    };
    return job;
}

std::string indexOf(const Folder& folder, const std::vector<fs::path>& files) {
    pugi::xml_document index;
    pugi::xml_node sounds = index.append_child("sounds");
    for (const fs::path& file : files) {
        // Rounded to whole milliseconds: 1.23456 seconds become 1235 and are written as 1.235.
        const double milliseconds = std::round(secondsOfOgg(folder.baked / file) * MILLISECONDS_IN_SECOND);
        const pugi::xml_node sound = sounds.append_child("sound");
        setAttribute(sound, "name", file.stem());
        setAttribute(sound, "file", file);
        setAttribute(sound, "seconds", toText(milliseconds / MILLISECONDS_IN_SECOND));
    }
    return toXml(sounds, pugi::format_indent);
}

Job indexJob(const Folder& folder, const Jobs& sounds) {
    std::vector<fs::path> files;
    std::string inputs;
    for (const Job& sound : sounds) {
        files.emplace_back(sound.name);
        // Carries the names and inputs of all sounds, so the index changes when one is added,
        // removed or altered.
        inputs += sound.name + '\n' + sound.inputs + '\n';
    }
    return {.folder = folder,
            .name = INDEX_FILE,
            .inputs = inputs,
            .run = [=] { return textJob(folder, INDEX_FILE, indexOf(folder, files)).run(); },
            .stage = Job::Stage::index};
}

}  // namespace

Jobs soundJobs(const Folder& folder) {
    Jobs jobs;
    std::map<std::string, std::string> definingFiles;
    for (const fs::path& file : filesIn(folder.source)) {
        if (file.extension() == OGG) jobs.push_back(blaming(file, 1, recordingJob(folder, file)));
        for (const Score& score : scoresOf(file)) {
            // emplace leaves an earlier entry in place, so `first` names the file that defined the
            // sound before.
            if (const auto [first, isNew] = definingFiles.emplace(score.name, file.filename()); !isNew) {
                throw BakeError(file, score.line,
                                inQuotes(score.name) + " is also defined in " + first->second);
            }
            // A recording of the same name replaces the score, and its own job comes from the
            // branch above. The name has still been entered, so a second definition is an error
            // even then.
            const bool recorded = fs::exists(folder.source / (score.name + OGG));
            if (!recorded) jobs.push_back(blaming(file, score.line, scoreJob(folder, score)));
        }
    }
    // Appended while the list holds nothing but sounds, so the index does not list itself.
    if (!jobs.empty()) jobs.push_back(indexJob(folder, jobs));
    return jobs;
}

}  // namespace velko::bake
