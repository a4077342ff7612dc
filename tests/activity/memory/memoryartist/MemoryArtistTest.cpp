#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"

namespace velko::memoryartist {
namespace {

TEST(MemoryArtistNotes, EachRoundOfFivePlaysEveryDrumOnceAndNoneInItsOwnPlace) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const std::vector<int> notes = makeNotes(random);
        ASSERT_EQ(notes.size(), 50u);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_NE(notes[i], static_cast<int>(i % NO_DRUMS));
            if (i % NO_DRUMS != 0) {
                EXPECT_NE(notes[i], notes[i - 1]);
            }
        }
        for (std::size_t round = 0; round < notes.size(); round += NO_DRUMS) {
            EXPECT_TRUE(std::is_permutation(notes.begin() + round, notes.begin() + round + NO_DRUMS,
                                            std::vector<int>{0, 1, 2, 3, 4}.begin()));
        }
    }
}

// The goat stands at the foot of the screen on the bridge that counts its hops, and that bridge's number
// shows whole, above the bottom edge, at each height and after every hop.
TEST(MemoryArtistTower, TheGoatsBridgeShowsItsNumberWholeOnTheScreen) {
    inPlayAtEachHeight<Game>("MemoryArtist", [](Driver& driver, Game& game, double height) {
        const auto player = ScriptedPlayer::forRunningGame(driver);
        const PlayGround& tower = game.playground();
        for (int hops = 0; hops <= 6; ++hops) {
            SCOPED_TRACE("hop " + std::to_string(hops));
            player->playUntil([&] { return tower.jumps() >= hops && game.isTurnOpen(); });
            driver.wait(0.3s);
            const auto under = std::ranges::find(tower.bridges(), tower.jumps(), &Bridge::level);
            ASSERT_NE(under, tower.bridges().end());
            const Text& number = (*under)->label();
            EXPECT_EQ(number.text(), std::to_string(tower.jumps()));
            const Rect shown = number.stageBounds();
            EXPECT_TRUE(Rect::between({0, 64}, {640, height}).contains(shown))
                << "at " << shown.x << ", " << shown.y << " to " << shown.right() << ", " << shown.bottom();
            const Rect goat = tower.goat().stageBounds();
            EXPECT_GE(goat.y, 64);
            EXPECT_LE(goat.bottom(), height);
        }
    });
}

// The tutorial's demo is drawn at full size over the whole screen, as the play is, at each height.
TEST(MemoryArtistTutorial, TheDemoStandsAtFullSizeOverTheWholeScreen) {
    expectTheDemoPlaced("MemoryArtist", 1, [](double) { return Point{}; });
}

// The title's three drums stand on the line at a quarter of the screen at x 512, 832 and 1152; the bridge at
// x 192 has its middle on that line, and the goat stands on it, its feet 8 below the bridge's top.
TEST(MemoryArtistTitle, TheDrumsStandOnTheQuarterLineAndTheBridgeHasItsMiddleOnIt) {
    inTitleAtEachHeight("MemoryArtist", [&](Driver& driver, double height) {
        const double line = height / 4;
        std::vector<Point> drums;
        const Bridge* bridge = nullptr;
        const Clip* goat = nullptr;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            if (dynamic_cast<const Drum*>(child.get())) drums.push_back(child->position());
            if (const auto* found = dynamic_cast<const Bridge*>(child.get())) bridge = found;
            if (const auto* found = dynamic_cast<const Clip*>(child.get())) goat = found;
        }
        ASSERT_EQ(drums.size(), 3U);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(drums[i].x, 1280 * (0.4 + 0.25 * i), 0.5) << "drum " << i;
            EXPECT_NEAR(drums[i].y, line, 0.5) << "drum " << i;
        }
        ASSERT_NE(bridge, nullptr);
        ASSERT_NE(goat, nullptr);
        EXPECT_EQ(bridge->scaleX(), 1);
        EXPECT_NEAR(bridge->position().x, 192, 0.01);
        EXPECT_NEAR(bridge->stageBounds().center().y, line, 0.5);
        EXPECT_NEAR(goat->stageBounds().bottom(), bridge->stageBounds().y + 8, 0.5);
        EXPECT_NEAR(goat->stageBounds().center().x, 192, 0.5);
    });
}

class MemoryArtistTest : public GameFixture<Game> {
protected:
    MemoryArtistTest() : GameFixture({.game = "MemoryArtist"}) { player->startPlay(); }

    void tapDrum(const Drum& drum) {
        driver.waitUntil([&] { return isReady(game, drum); });
        driver.tap(drum.stageBounds().center());
    }
};

TEST_F(MemoryArtistTest, EachLevelRepeatsTheLastTuneWithOneNoteMore) {
    const std::vector<int> notes = game.notes();
    for (int level = 1; level <= 3; ++level) {
        driver.waitUntil([this, level] { return activity.level() == level && game.isTurnOpen(); });
        EXPECT_EQ(game.notes(), notes);
        for (int note = 0; note < level; ++note) tapDrum(nextDrum(game));
    }
    driver.waitUntil([this] { return activity.level() == 4; });
    EXPECT_EQ(activity.score(), 60);
    EXPECT_EQ(game.playground().jumps(), 6);
}

TEST_F(MemoryArtistTest, AWrongDrumEndsTheTurnAndAHigherLevelIsPlayedAgainAsItWas) {
    player->playUntil([this] { return activity.level() == 2 && game.isTurnOpen(); });
    const std::vector<int> notes = game.notes();
    tapDrum(nextDrum(game));
    tapDrum(wrongDrum(game));
    EXPECT_EQ(activity.score(), 10 + 10 - 5);
    driver.waitUntil([this] { return activity.trial() == 2 && game.isTurnOpen(); });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(game.notes(), notes);
    EXPECT_EQ(game.repeated(), 0);
    // The goat does not come down.
    EXPECT_EQ(game.playground().jumps(), 2);
}

TEST_F(MemoryArtistTest, TheThirdWrongTuneEndsThePlay) {
    for (int wrong = 0; wrong < 3; ++wrong) {
        driver.waitUntil([this] { return game.isTurnOpen(); }, 30s);
        tapDrum(wrongDrum(game));
    }
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    EXPECT_EQ(recordedScores(), std::vector<int>{BaseActivity::PATIENCE_SCORE});
}

// Hops that follow each other faster than one lasts land where they should, and the goat keeps to the foot of
// the screen.
TEST_F(MemoryArtistTest, QuickHopsDoNotDrift) {
    player->playUntil([this] { return activity.level() == 4 && game.isTurnOpen(); });
    for (int note = 0; note < 4; ++note) tapDrum(nextDrum(game));
    driver.wait(1s);
    const PlayGround& tower = game.playground();
    const double feet = scaledHeight() - tower.bridges().front()->height() + 8;
    EXPECT_NEAR(tower.goat().y(), feet, 0.01);
    EXPECT_NEAR(tower.goat().x(), tower.jumps() % 2 == 1 ? 480 : 160, 0.01);
    for (const Ptr<Bridge>& bridge : tower.bridges()) {
        EXPECT_NEAR(bridge->y(), feet - 8 - (bridge->level() - tower.jumps()) * PlayGround::BRIDGE_HEIGHT,
                    0.01);
    }
}

// A tune that is still playing when the time runs out falls silent, and a Replay opens no turn early.
TEST_F(MemoryArtistTest, ATuneStillPlayingAtTheEndIsStilled) {
    player->playUntil([this] { return activity.remainedTime() <= 2 && !game.isTurnOpen(); });
    ASSERT_GT(activity.level(), 10);
    driver.waitUntil([this] { return activity.remainedTime() == 0; });
    driver.sounds();
    driver.wait(1.5s);
    for (const std::string& sound : driver.sounds()) EXPECT_FALSE(sound.starts_with("drum_")) << sound;
}

}  // namespace
}  // namespace velko::memoryartist
