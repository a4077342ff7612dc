/*
 * Bakes a temporary source folder through the jobs that soundJobs() lists, then checks the index,
 * the files and the faults. Each test writes its sources first, since the jobs are made from what
 * the folder holds. bakedSeconds() runs them all and reads the index back; the test on edits only
 * compares the jobs' inputs and runs none.
 */
#include "bake/sound/SoundJobs.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/XmlFile.h"
#include "bake/sound/OggFile.h"

namespace velko::bake {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class SoundJobs : public testing::Test {
protected:
    SoundJobs() { fs::create_directories(folder.baked); }
    ~SoundJobs() override { fs::remove_all(root); }

    /// Bakes the folder and gives what its index says.
    std::map<std::string, double> bakedSeconds() const {
        // Jobs run in the order listed, and the index is read only after the last. A fault thrown
        // while listing or running them passes on to the caller.
        for (const Job& job : soundJobs(folder)) job.run();
        const XmlFile index(folder.baked / "sounds.xml");
        std::map<std::string, double> seconds;
        for (const pugi::xml_node sound : index.root().children("sound")) {
            EXPECT_TRUE(fs::exists(folder.baked / sound.attribute("file").value()));
            seconds[sound.attribute("name").value()] = sound.attribute("seconds").as_double();
        }
        return seconds;
    }

    // The process number keeps test processes that run at once out of each other's folders. `root`
    // must stay above `folder`, whose paths are built from it.
    const fs::path root = fs::temp_directory_path() / ("velkoqz-sounds-" + std::to_string(getpid()));
    const Folder folder{"memory/game", root / "source", root / "baked"};
};

TEST_F(SoundJobs, IndexScoresVoiceOversAndRecordingsWhichWin) {
    writeFile(folder.source / "a.score", "effect hum loop\nsine 200 for=0.5\neffect moo\nsine 90 for=3");
    writeFile(folder.source / "game_data.xml", R"(<data>
        <instruction language="en-US"><message>Tap the fish.</message></instruction>
        <instruction language="ko-KR" voice="true"><message>안녕</message><message>잘 가요</message></instruction>
        </data>)");
    writeOgg({.channels = {Samples(samplesIn(0.25))}}, folder.source / "moo.ogg");

    // The map sorts by name, whatever the order in the index. "moo" lasts 0.25 seconds as
    // recorded, not the 3 of its score. The English message has no voice="true" and gets no sound,
    // nor does it shift the Korean numbers, which start at 1.
    EXPECT_THAT(bakedSeconds(), ElementsAre(Pair("hum", 0.5), Pair("moo", 0.25), Pair("voice_1_kr", Gt(0.2)),
                                            Pair("voice_2_kr", Gt(0.2))));
    EXPECT_EQ(readFile(folder.baked / "moo.ogg"), readFile(folder.source / "moo.ogg"));
}

TEST_F(SoundJobs, AnEditOutdatesOnlyItsSoundAndTheIndex) {
    writeFile(folder.source / "a.score", "effect one\nsine 200\neffect two\nsine 300");
    const Jobs before = soundJobs(folder);
    // Sound "one" only moves and gains an indent, so its inputs must stay equal; "two" changes
    // from 300 to 400.
    writeFile(folder.source / "a.score", "# Moved down.\neffect one\n  sine 200\n\neffect two\nsine 400");

    std::vector<std::string> outdated;
    auto old = before.begin();
    for (const Job& job : soundJobs(folder)) {
        // Compares by position, so both lists must have the same jobs in the same order.
        if (job.inputs != (old++)->inputs) outdated.push_back(job.name);
    }
    EXPECT_THAT(outdated, ElementsAre("two.ogg", "sounds.xml"));
}

TEST_F(SoundJobs, FaultsNameTheirFileAndLine) {
    const std::array<std::string, 3> cases[] = {
        {"a.score", "effect a\nharp: x4", "a.score:2: \"x4\""},
        {"a.score", "effect a\nsine 200\neffect a\nsine 300", "a.score:3: \"a\" is also defined"},
        {"a.score", "\neffect a\nsine 200 volume=0", "a.score:2: nothing can be heard"},
        {"a.score", "effect a\nsine 200 for=1 volume=0.0002", "a.score:1: nothing can be heard"},
        {"a.ogg", "no sound", "a.ogg:1: "},
        {"a_data.xml", "<data>\n<instruction language='fr' voice='true'/></data>", "a_data.xml:2: "},
    };
    for (const auto& [file, text, message] : cases) {
        writeFile(folder.source / file, text);
        EXPECT_THAT([this] { bakedSeconds(); }, ThrowsMessage<BakeError>(HasSubstr(message)));
        // Otherwise this fault would still be in the folder when the next case bakes it.
        fs::remove(folder.source / file);
    }
}

}  // namespace
}  // namespace velko::bake
