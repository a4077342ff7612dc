/*
 * Tests a game of picking the one true copy of a picture among forgeries, from the rules that set
 * a picture up to the play, the tutorial and the title. A set-up sorts an asset's pieces into
 * parts and their variants and composes them into a stack; a forged copy has a variant where the
 * source has the part. The play tests rely on the cycle of a deal: wait until the game is playing,
 * pick a copy, then wait for the next deal. The tutorial and title tests find their frames inside
 * the running app, where other frames may exist, and so filter by owner first.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::artyagent {
namespace {

// Builds an asset without any pictures behind it. The body piece is always added last, which a
// test below relies on to take it away again.
Asset fixture(const std::vector<std::string>& names) {
    Asset asset{.name = "test", .bgcolor = 0x336699};
    for (const std::string& name : names) asset.pieces.push_back({.name = name});
    asset.pieces.push_back({.name = Asset::BASE_IMAGE});
    return asset;
}

TEST(ArtyAgentPicture, AVariantBelongsToItsPartByTheWholeNumber) {
    // Parts 1 and 10 are the trap: matching by the start of the name would hand clip10_1 and
    // clip10_2 to base_1 as well.
    const std::vector<std::string> names{"base_1",   "base_10",  "base_2",  "clip1_1",
                                         "clip10_1", "clip10_2", "clip2_1", "source"};
    Random random(7);
    const PictureSetup setup(fixture(names), names, random);
    EXPECT_EQ(setup.baseList, (std::vector<std::string>{"base_1", "base_10", "base_2"}));
    EXPECT_EQ(setup.variants("base_1"), std::vector<std::string>{"clip1_1"});
    EXPECT_EQ(setup.variants("base_10"), (std::vector<std::string>{"clip10_1", "clip10_2"}));
}

TEST(ArtyAgentPicture, APictureNeedsItsBodyTwoPartsAndAVariantOfEach) {
    struct Case {
        std::vector<std::string> names;
        bool withBody = true;
    };
    Random random(1);
    // Each case lacks one thing: a second part, a variant for base_2, and the body piece. Their 2,
    // 3 and 4 names tell them apart in a failure message.
    for (const auto& [names, withBody] :
         std::vector<Case>{{{"base_1", "clip1_1"}},
                           {{"base_1", "base_2", "clip1_1"}},
                           {{"base_1", "base_2", "clip1_1", "clip2_1"}, false}}) {
        Asset asset = fixture(names);
        // The body is the last piece that fixture() added, so this removes it and nothing else.
        if (!withBody) asset.pieces.pop_back();
        EXPECT_THROW(PictureSetup(asset, names, random), DataError) << names.size();
    }
}

TEST(ArtyAgentPicture, PiecesBehindTheBodyStackBelowItInTheirOwnOrder) {
    const std::vector<std::string> names{"base_1",  "base_2",  "base_3",  "base_4",
                                         "clip1_1", "clip2_1", "clip3_1", "clip4_1"};
    Asset asset = fixture(names);
    for (SubTexture& piece : asset.pieces) {
        // Three of the four parts go behind, so that their order among themselves can be seen, not
        // only that they lie below the body.
        piece.behind = piece.name == "base_2" || piece.name == "base_3" || piece.name == "base_4";
    }
    Random random(3);
    const PictureSetup setup(asset, names, random);
    std::vector<std::string> stack;
    // With no replacements asked for, compose returns the plain parts, the lowest first. Those
    // behind come out as 3, 4, 2, which is not the order of their numbers.
    for (const SubTexture* piece : setup.compose({}, random)) stack.push_back(piece->name);
    EXPECT_EQ(stack, (std::vector<std::string>{"base_3", "base_4", "base_2", "source", "base_1"}));
}

class ArtyAgentTest : public GameFixture<Game> {
protected:
    // Starting the play here means that every test of this fixture begins before or during the
    // first deal.
    ArtyAgentTest() : GameFixture({.game = "ArtyAgent"}) { player->startPlay(); }

    // Gives the true copy, or the first forgery in the list when asked for a false one. It throws
    // if there is none, so call it only once a deal has been made.
    const PhotoFrame& frame(bool original) const {
        for (const Ptr<PhotoFrame>& photo : game.targetPhotos()) {
            if (photo->isCorrect() == original) return *photo;
        }
        throw std::logic_error("no such frame");
    }
    void pick(bool original) {
        // A tap counts only while a deal is being played, so this waits for one before it looks
        // for the frame.
        driver.waitUntil([this] { return game.isPlaying(); });
        driver.tap(frame(original).stageBounds().center());
    }
};

TEST_F(ArtyAgentTest, TheGhostStacksItsArmsAndBatBehindItsBody) {
    // Checks the real data against the same rule as the fixture above: 3, 6 and 2 lie below the
    // body, 1, 4 and 5 above it.
    const auto ghost = loadSetup("ghost");
    std::vector<std::string> stack;
    for (const SubTexture* piece : ghost->compose({}, rng())) stack.push_back(piece->name);
    EXPECT_EQ(stack, (std::vector<std::string>{"base_3", "base_6", "base_2", "source", "base_1", "base_4",
                                               "base_5"}));
}

TEST_F(ArtyAgentTest, EveryPictureHasItsPiecesInsideItsPicture) {
    const std::vector<std::string> pictures = readCandidates(dataXML());
    EXPECT_EQ(pictures.size(), 9u);
    // The picture's area is the board less its border on every side, hence twice the border off
    // the width and height.
    const Rect inside{{PhotoFrame::BORDER_SIZE, PhotoFrame::BORDER_SIZE},
                      {PhotoFrame::BOARD_SIZE - 2 * PhotoFrame::BORDER_SIZE,
                       PhotoFrame::BOARD_SIZE - 2 * PhotoFrame::BORDER_SIZE}};
    for (const std::string& picture : pictures) {
        const auto setup = loadSetup(picture);
        EXPECT_GE(setup->baseList.size(), 2u) << picture;
        for (const SubTexture& piece : setup->asset.pieces) {
            const Texture shown = texture(setup->asset.textureName(piece.name));
            // A picture with no width fails too, as it would otherwise fit anywhere. Half a unit
            // of slack lets a piece touch the edge with a fractional position.
            const Rect box{piece.at, shown.size()};
            EXPECT_TRUE(box.width > 0 && inside.inflated(0.5).contains(box)) << picture << " " << piece.name;
        }
    }
}

TEST_F(ArtyAgentTest, ThePicturesComeInOneOrderAndTheTenthIsTheFirstAgain) {
    std::vector<std::string> shown;
    for (int deal = 0; deal < 10; ++deal) {
        driver.waitUntil([this] { return game.isPlaying(); });
        shown.push_back(game.setup().asset.name);
        pick(true);
        // Waits for the picked deal to end; otherwise the next turn would find the game still
        // playing and note the same picture twice.
        driver.waitUntil([this] { return !game.isPlaying(); });
    }
    // Nine different names in the first nine deals mean that all nine pictures come round before
    // one is repeated.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 9).size(), 9u);
    EXPECT_EQ(shown[9], shown[0]);
}

TEST_F(ArtyAgentTest, OneCopyIsTrueAndTheOthersForgeTheSameTwoParts) {
    for (int deal = 0; deal < 12; ++deal) {
        driver.waitUntil([this] { return game.isPlaying(); });
        const PictureSetup& setup = game.setup();
        // The first two entries of the shuffled parts are the ones this deal may forge; any other
        // part must be left as it is in all copies.
        const std::set<std::string> partsAB{setup.randomList[0], setup.randomList[1]};
        const std::vector<std::string> source = game.sourcePhoto().pieceNames();
        std::multiset<int> forgedCounts;
        for (const Ptr<PhotoFrame>& photo : game.targetPhotos()) {
            const std::vector<std::string> copy = photo->pieceNames();
            // A forgery swaps a piece for another and never leaves one out, so every copy has as
            // many pieces as the source.
            ASSERT_EQ(copy.size(), source.size());
            int forged = 0;
            for (const std::string& part : setup.baseList) {
                // A forged part appears under its variant's name, so a part whose own name is
                // missing from the copy has been forged.
                const bool kept = std::ranges::find(copy, part) != copy.end();
                if (kept) continue;
                EXPECT_TRUE(partsAB.contains(part)) << part;
                ++forged;
            }
            EXPECT_EQ(photo->isCorrect(), forged == 0);
            forgedCounts.insert(forged);
        }
        // One copy has nothing forged, two have one part each, and one has both.
        EXPECT_EQ(forgedCounts, (std::multiset<int>{0, 1, 1, 2}));
        // Picks wrongly on deals 0, 3, 6 and 9 and rightly on the rest, so that the rule is seen
        // to hold after either kind of pick.
        pick(deal % 3 != 0);
    }
}

TEST_F(ArtyAgentTest, EachPickScoresAtOnceAndTheNextPictureComesRightOrWrong) {
    pick(false);
    // A second tap in the same deal does nothing.
    driver.tap(frame(true).stageBounds().center());
    driver.waitForText("-5", 0.5s);
    // The five points are shown as lost, but the score does not go below 0.
    EXPECT_EQ(activity.score(), 0);
    // A wrong pick moves on to the next level just as a right one does.
    driver.waitUntil([this] { return activity.level() == 2; });
    pick(true);
    driver.waitForText("+20", 0.5s);
    EXPECT_EQ(activity.score(), 20);
    driver.waitUntil([this] { return activity.level() == 3; });
    driver.waitForText("LEVEL  3", 1.5s);
}

// The level goes up as the picked frames have left, and shows with the next deal a second later.
TEST_F(ArtyAgentTest, TheNextLevelShowsWithTheNextDeal) {
    // The watch has to exist before the pick, since it notes when each text first shows.
    DashboardWatch watch(driver);
    pick(true);
    driver.waitUntil([this] { return activity.level() == 2 && game.isPlaying(); });
    // One more frame gives the dashboard time to show what the new deal has set.
    driver.step();
    // An ASSERT, because the lines below take the values out and must not do so when one was never
    // recorded.
    ASSERT_TRUE(watch.levelReached(2) && watch.firstShows("LEVEL  2") && watch.firstShows("SCORE  20"));
    // The score shows at once and the level text 2.8 seconds later, the last of them after the
    // level itself has changed, so the level changes about 1.8 seconds after the score shows.
    EXPECT_NEAR((*watch.firstShows("LEVEL  2") - *watch.levelReached(2)).count(), 1, 0.04);
    EXPECT_NEAR((*watch.firstShows("LEVEL  2") - *watch.firstShows("SCORE  20")).count(), 2.8, 0.1);
}

TEST_F(ArtyAgentTest, ACopyStillSlidingInCanBePicked) {
    driver.waitUntil([this] { return game.isPlaying(); });
    // Makes sure that the copy is really on the move; a tap on a frame at rest would prove nothing
    // here.
    ASSERT_TRUE(frame(true).isTweening());
    driver.tap(frame(true).stageBounds().center());
    EXPECT_EQ(activity.score(), 20);
}

TEST_F(ArtyAgentTest, TheFramesSwingOnceTheLastHasArrived) {
    driver.waitUntil([this] { return game.isPlaying(); });
    // The copies arrive one after another, so at the start of the deal the last one cannot be
    // swinging yet.
    EXPECT_FALSE(game.targetPhotos().back()->isSwinging());
    driver.wait(1.1s);
    for (const Ptr<PhotoFrame>& photo : game.targetPhotos()) EXPECT_TRUE(photo->isSwinging());
    // The space left over by 65 and 480 is shared equally above and below, with the fraction cut
    // off: at a height of 720 it is 175 / 2 = 87.5, so 87, and the frame's bottom is due at 633.
    // The tolerance of 8 makes room for the swing.
    const double gapY = std::trunc((scaledHeight() - 65 - 480) / 2.0);
    EXPECT_NEAR(game.targetPhotos().front()->stageBounds().bottom(), scaledHeight() - gapY, 8);
}

TEST_F(ArtyAgentTest, TheClockEndsThePlayAndAReplayDealsFromTheTop) {
    // A right pick first, so that the score and the level have something to be set back from.
    pick(true);
    player->playToTheEnd();
    EXPECT_EQ(recordedScores().size(), 1u);
    player->startPlay();
    driver.waitUntil([this] { return game.isPlaying(); });
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    // The source picture is still above the top of the screen, which shows that the replay begins
    // with a new deal sliding in and not with the old frames.
    EXPECT_LT(game.sourcePhoto().y(), 0);
}

class ArtyAgentTutorial : public GameFixture<Game> {
protected:
    // Goes straight to the second scene, the one in which the frames are dealt.
    ArtyAgentTutorial() : GameFixture({.game = "ArtyAgent"}) { player->takeTutorial(2); }
};

TEST_F(ArtyAgentTutorial, AWrongPickDealsTheNextPictureAndOnlyARightOneLetsThePlayerOn) {
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    const auto frame = [&demo](bool original) -> const PhotoFrame& {
        // The result is used without a check for the end of the list, so a deal with both kinds of
        // copy must be in place when this is called.
        return **std::ranges::find_if(demo.targetPhotos(), [original](const Ptr<PhotoFrame>& photo) {
            return photo->isCorrect() == original;
        });
    };
    driver.waitUntil([&] { return demo.isPlaying(); });
    const std::string first = demo.setup().asset.name;
    driver.tap(frame(false).stageBounds().center());
    // This relies on the tap having ended the deal by now. If the demo were still playing, the
    // wait would return at once and the name below would be unchanged.
    driver.waitUntil([&] { return demo.isPlaying(); });
    EXPECT_NE(demo.setup().asset.name, first);
    EXPECT_FALSE(instruction.nextArrow().visible());
    driver.wait(1s);
    driver.tap(frame(true).stageBounds().center());
    driver.waitUntil([&] { return instruction.nextArrow().visible(); });
    // After the right pick the demo takes no more touches, and nothing in it has added to the real
    // score.
    EXPECT_FALSE(demo.takesTouches());
    EXPECT_EQ(activity.score(), 0);
}

// Until the first deal the demo has only made its first set-up: no frame shows on the screen, and nothing
// takes a touch; the second scene deals the source and the four copies.
class ArtyAgentFirstScene : public GameFixture<Game> {
protected:
    ArtyAgentFirstScene() : GameFixture({.game = "ArtyAgent"}) { player->takeTutorial(1); }
};

TEST_F(ArtyAgentFirstScene, ShowsNoFrameUntilTheDeal) {
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    const auto onScreen = [&] {
        std::vector<const PhotoFrame*> found;
        for (const PhotoFrame* frame : driver.findAll<PhotoFrame>()) {
            // Frames that exist but lie outside the stage are not counted, as the demo may hold
            // some before its first deal.
            if (instruction.contains(*frame) && frame->stageBounds().intersects(stageRect()))
                found.push_back(frame);
        }
        return found;
    };
    ASSERT_FALSE(demo.isPlaying());
    EXPECT_FALSE(demo.takesTouches());
    EXPECT_TRUE(onScreen().empty());
    player->takeTutorial(2);
    // The copies and the source picture, which is the one added to NO_FRAMES.
    driver.waitUntil([&] { return onScreen().size() == static_cast<std::size_t>(Game::NO_FRAMES) + 1; }, 2s);
}

// The tutorial's copies hang on the play's own wall: its lamps and fixtures keep to the wall's top and edges,
// and wherever a copy hangs they leave the wall bare.
TEST(ArtyAgentGallery, HangsTheTutorialsCopiesOnThePlaysWall) {
    inTutorialAtEachHeight("ArtyAgent", 2, [&](Driver& driver, const BaseInstruction& instruction, double) {
        const Game& demo = dynamic_cast<Game&>(instruction.demo());
        driver.waitUntil([&] {
            return std::ranges::all_of(demo.targetPhotos(),
                                       [](const auto& copy) { return copy->isSwinging(); });
        });
        const Texture lamps = texture("gallery_lamps");
        const std::vector<Image*> images = driver.findAll<Image>();
        // The wall is recognised by its texture, and only inside the tutorial, so that the same
        // picture used elsewhere in the app is not taken for it.
        const auto found = std::ranges::find_if(images, [&](const Image* image) {
            return instruction.contains(*image) && image->texture() == lamps;
        });
        ASSERT_NE(found, images.end());
        const Image& backdrop = **found;
        constexpr int STEPS = 8;
        for (const Ptr<PhotoFrame>& copy : demo.targetPhotos()) {
            const Rect bounds = copy->stageBounds();
            // Running from 1 to 7 in both directions gives 49 points inside each copy and leaves
            // out its edges.
            for (int i = 1; i < STEPS; ++i) {
                for (int j = 1; j < STEPS; ++j) {
                    const Point at{bounds.x + bounds.width * i / STEPS, bounds.y + bounds.height * j / STEPS};
                    const Point local = backdrop.fromStage(at);
                    // The wall may be drawn at another size than its texture has, so the point is
                    // scaled: halfway across the image is halfway across the texture.
                    const Point inTexture{local.x * lamps.width() / backdrop.size().width,
                                          local.y * lamps.height() / backdrop.size().height};
                    EXPECT_LT(lamps.alphaAt(inTexture), 0.1) << at.x << ", " << at.y;
                }
            }
        }
    });
}

// The title hangs four copies of one picture, all swinging: from the left the true one, then one with its
// first part forged, one with its second, and one with both; each within the top quarter.
TEST(ArtyAgentTitle, HangsTheTrueCopyAndThreeForgeriesInSlotOrderAllSwinging) {
    // Names the pieces that a copy has and the original lacks, which are the variants put in, one
    // for each forged part. The names go into sets first because set_difference needs sorted
    // input.
    const auto forged = [](const PhotoFrame& copy, const PhotoFrame& original) {
        const std::vector<std::string> mine = copy.pieceNames();
        const std::vector<std::string> theirs = original.pieceNames();
        const std::set<std::string> a(mine.begin(), mine.end());
        const std::set<std::string> b(theirs.begin(), theirs.end());
        std::set<std::string> changed;
        std::ranges::set_difference(a, b, std::inserter(changed, changed.end()));
        return changed;
    };
    inTitleAtEachHeight("ArtyAgent", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const PhotoFrame*> copies;
        for (const PhotoFrame* frame : driver.findAll<PhotoFrame>()) {
            if (picture.contains(*frame)) copies.push_back(frame);
        }
        ASSERT_EQ(copies.size(), 4U);
        // The order in which the frames are found says nothing of where they hang, so they are
        // sorted by their centres, from left to right.
        std::ranges::sort(copies, {},
                          [](const PhotoFrame* frame) { return frame->stageBounds().center().x; });
        for (const PhotoFrame* copy : copies) {
            EXPECT_TRUE(copy->isSwinging());
            // Only the leftmost copy may be the true one, and it serves as the original for the
            // comparisons below.
            EXPECT_EQ(copy->isCorrect(), copy == copies.front());
            const Rect bounds = copy->stageBounds();
            EXPECT_GE(bounds.x, 0);
            EXPECT_LE(bounds.right(), stageRect().width);
            EXPECT_GE(bounds.y, 0);
            // The quarter ends at 180 on a screen 720 high, and the whole frame must stay above
            // that while it swings.
            EXPECT_LE(bounds.bottom(), std::floor(height / 4));
        }
        const std::set<std::string> first = forged(*copies[1], *copies[0]);
        const std::set<std::string> second = forged(*copies[2], *copies[0]);
        EXPECT_EQ(first.size(), 1U);
        EXPECT_EQ(second.size(), 1U);
        // One variant each, and not the same one, so the two middle copies cannot be the same
        // forgery.
        EXPECT_NE(first, second);
        EXPECT_EQ(forged(*copies[3], *copies[0]).size(), 2U);
    });
}

// The tutorial's demo is laid over the whole screen at its own size, as the play is; the band lies over its
// top.
TEST(ArtyAgentDemo, LiesOverTheWholeScreen) {
    // The expected corner is the origin whatever the height, so the demo is not moved down to make
    // room for the band.
    expectTheDemoPlaced("ArtyAgent", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::artyagent
