/*
 * Drives the whole application through the fixture's driver, from the home screen into games,
 * finales, the album, the coach marks and free play. The tests act by touches and simulated time,
 * then look for views on the stage or read the user's honey, the badges and the stored plays. A
 * restart or a closed screen may replace the views, so pointers to them are fetched anew after it.
 * Waits matter as much as touches, because cards, screens and finales take time to come and go.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/HomeFixture.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/view/badge/Award.h"
#include "app/view/badge/Badge.h"
#include "app/view/badge/BadgePage.h"
#include "app/view/badge/BadgeScreen.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/challenge/Achievement.h"
#include "app/view/challenge/Animal.h"
#include "app/view/challenge/Tapestry.h"
#include "app/view/menu/AllGames.h"
#include "app/view/menu/Balloon.h"
#include "app/view/menu/Ending.h"
#include "app/view/menu/MainMenu.h"
#include "app/view/setting/UserManual.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Preload.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The close button's centre in the stage's top left corner; an opened award has its own at the
// mirrored place on the right.
constexpr Point CLOSE_BUTTON{32, 32};

class HomeScreenTest : public HomeFixture {
protected:
    // An item can have several bounds, of which this gives the first; for the honeypot that is the
    // bee, while the pot comes last. The main menu must be on the stage, since the result of
    // find() is used unchecked.
    Rect boundsOf(HomeItem item) const { return _driver->find<MainMenu>()->getItemBouns(item).front(); }

    void openAlbum() {
        _driver->tap(boundsOf(HomeItem::badgeMenu).center());
        _driver->wait(0.6s);
    }
    // Ends on the tap that leaves the result for home, with the finale just begun and no time
    // waited, so that a test can interrupt it at a moment of its own.
    void startFinale(int slot) {
        launch(slot);
        finishWith(FULLSCORE);
        _driver->tap("Home");
    }
};

// The parameter is the stage's height; the width stays 1280.
class ZooLayoutTest : public HomeScreenTest, public testing::WithParamInterface<int> {};

TEST_P(ZooLayoutTest, NothingIsCutOffOrCovered) {
    start({.size = {1280, GetParam()}});
    restartAt("2026-03-05T10:00");
    // Measured once, before a day is chosen, and then held against what each day shows.
    const Rect obstacles[] = {_driver->find<BadgeScreen>()->stageBounds(), boundsOf(HomeItem::calendarMenu),
                              boundsOf(HomeItem::parentMenu)};
    const auto expectFree = [&](const Rect& area) {
        EXPECT_TRUE(stageRect().contains(area)) << area.x << ", " << area.y;
        for (const Rect& obstacle : obstacles)
            EXPECT_FALSE(area.intersects(obstacle)) << area.x << ", " << area.y;
    };
    expectFree(boundsOf(HomeItem::badgeMenu));

    // A set of pointers, so an animal that moved on two days would count once and leave the total
    // short of 16.
    std::set<Animal*> moved;
    for (int day = 0; day < 4; ++day) {
        selectDay(day);
        for (const Achievement* marker : _driver->findAll<Achievement>()) expectFree(marker->stageBounds());
        for (Animal* animal : movingAnimals()) {
            moved.insert(animal);
            expectFree(animal->stageBounds());
            // The first tap opens the animal's card and the second closes it, so that the one card
            // found belongs to this animal.
            _driver->tap(*animal);
            expectFree(_driver->findAll<Tapestry>().at(0)->stageBounds());
            _driver->tap(*animal);
        }
    }
    // Four days with four games each, every one with an animal of its own.
    EXPECT_EQ(moved.size(), 16);
}

INSTANTIATE_TEST_SUITE_P(Heights, ZooLayoutTest, testing::Values(720, 960));

// Animals are found in the order of the days and slots, with day 0 starting at index 4: all[6] is
// its third game and all[8] the first of day 1.
TEST_F(HomeScreenTest, OnlyAMovingAnimalOpensItsCard) {
    start();
    const std::vector<Animal*> all = _driver->findAll<Animal>();
    ASSERT_THAT(movingAnimals(), ElementsAre(all[4], all[5], all[6], all[7]));
    _driver->tap(all[8]->stageBounds().center());
    EXPECT_FALSE(_driver->find<Tapestry>());

    _driver->tap(*all[6]);
    EXPECT_TRUE(_driver->sees("Game " + std::to_string(gamesOf(0)[2])));
    EXPECT_TRUE(_driver->sees("space perception"));
    // Day 1 is not open yet, so its touch leaves the card alone; the touch on day 0 closes it.
    selectDay(1);
    EXPECT_TRUE(_driver->find<Tapestry>()) << "tomorrow's card must ignore the touch";
    selectDay(0);
    EXPECT_FALSE(_driver->find<Tapestry>());
}

// The list of wanted assets is shared by the card and the launch: opening a card fills it, closing
// the card empties it, and a launch keeps it filled until the screen has moved in.
TEST_F(HomeScreenTest, AnOpenCardReadsItsGameAheadUntilItClosesOrTheGameHasComeIn) {
    start();
    Animal& animal = *movingAnimals().at(0);
    _driver->tap(animal);
    EXPECT_THAT(Preload::wanted(), testing::Not(IsEmpty()));
    _driver->tap(animal);
    EXPECT_THAT(Preload::wanted(), IsEmpty()) << "a card closed untapped gives its reading back";

    launch(0);
    // Without an activity the checks below would say nothing about a launch, so the test stops
    // here.
    ASSERT_TRUE(SceneManager::instance().activity());
    EXPECT_FALSE(_driver->find<Tapestry>());
    EXPECT_THAT(Preload::wanted(), testing::Not(IsEmpty())) << "the launch takes the reading over";
    _driver->wait(SCREEN_MOVE_TIME);
    EXPECT_THAT(Preload::wanted(), IsEmpty());
}

TEST_F(HomeScreenTest, AnUnknownGameOrAShortWeekLeavesItsSlotWithoutAnAnimal) {
    start();
    restartAt("2026-03-03T10:00");
    // Five games fill Monday's four slots and the first of Tuesday. Game 999 is unknown and leaves
    // a gap at all[5], without moving the later games up.
    restartWith([](User& user) { user.curriculum.list = {"1,999,3,4,5"}; });
    const std::vector<Animal*> all = _driver->findAll<Animal>();
    EXPECT_THAT(movingAnimals(), ElementsAre(all[8]));
    selectDay(0);
    EXPECT_THAT(movingAnimals(), ElementsAre(all[4], all[6], all[7]));

    restartWith([](User& user) { user.curriculum.list.clear(); });
    EXPECT_THAT(movingAnimals(), IsEmpty());
}

// Honey adds up over the two finales: a full score brings 30 and the balloons 10, which makes 40
// after the first and 80 after the second.
TEST_F(HomeScreenTest, EachFinaleReleasesTwentyBalloonsAndTenOfThemHideHoney) {
    start();
    for (int slot = 0; slot < 2; ++slot) {
        startFinale(slot);
        // The back key must not cut the finale short; the time measured below would show it.
        _driver->back();
        // Reading the sounds also clears them, so that the count below holds just this finale's
        // pops.
        _driver->sounds();
        const Seconds startTime = engineTime();
        while (_driver->find<Ending>()) {
            const auto balloons = _driver->findAll<Balloon>();
            // Balloons outside the stage cannot be touched. With none in reach the loop steps on,
            // which also lets the finale come to its end.
            const auto inReach = std::ranges::find_if(
                balloons, [](const Balloon* each) { return stageRect().contains(each->position()); });
            inReach == balloons.end() ? _driver->step() : _driver->tap((*inReach)->position());
        }
        EXPECT_NEAR((engineTime() - startTime).count(), 11, 0.1);
        EXPECT_EQ(std::ranges::count(_driver->sounds(), "balloon_pop"), 20);
        EXPECT_EQ(ResourceManager::getInstance().user().dotori, (slot + 1) * (30 + 10));
    }
    const Rect bee = boundsOf(HomeItem::honeyPot);
    const Rect pot = _driver->find<MainMenu>()->getItemBouns(HomeItem::honeyPot).back();
    // The bee comes closer by one unit for each piece of honey. A pot takes 1200, so with 80
    // gathered there are 1120 left between them.
    EXPECT_NEAR(pot.center().x - bee.center().x, 1200 - 80, 0.01);
}

TEST_F(HomeScreenTest, ARefusedLogInDuringTheFinaleLeavesNothingOfItBehind) {
    start();
    startFinale(0);
    _driver->wait(3s);
    SceneManager::instance().forceReset();
    _driver->step();
    EXPECT_FALSE(_driver->find<Ending>());
    // A finale takes 11 s, so these 12 s outlast whatever it had scheduled; a leftover call would
    // bring the menu or the honey back.
    _driver->wait(12s);
    EXPECT_FALSE(_driver->find<MainMenu>());
    EXPECT_EQ(ResourceManager::getInstance().user().dotori, 0);
}

TEST_F(HomeScreenTest, TheAlbumPresentsATappedCardButNotADraggedOne) {
    start({.lang = "ko-KR"});
    for (int i = 0; i < 12; ++i)
        awardBadge(ResourceManager::getInstance(), SQLController::instance(), BadgeType::day, today(),
                   "1,2,3,4");
    awardBadge(ResourceManager::getInstance(), SQLController::instance(), BadgeType::gift, today(), "z");
    openAlbum();
    const Point secondRow{480, 500};
    // The drag starts on a card and ends 100 higher, so its release must count as scrolling and
    // not as a tap.
    _driver->drag(0.5s, {secondRow, secondRow - Point{0, 100}});
    _driver->wait(3s);
    EXPECT_FALSE(_driver->find<Award>());

    _driver->tap("선물 상자 성공");
    // This touch comes while the card is still on its way and must be dropped, not kept for the
    // landing.
    _driver->tap(stageCenter());
    _driver->wait(2.1s);
    EXPECT_FALSE(_driver->sees("대한민국")) << "a card that is still falling must not turn";
    // It lands standing on the stand, whose top lies 174 to 202 above the bottom, larger than in the album.
    const Rect card = _driver->find<Award>()->stageBounds();
    EXPECT_GT(card.height, 1.3 * Badge::SIZE.height);
    // y grows downwards, so a card that stands between 174 and 202 above the bottom has its lower
    // edge between these two values.
    EXPECT_GE(card.bottom(), scaledHeight() - 202.0);
    EXPECT_LE(card.bottom(), scaledHeight() - 174.0);
    _driver->tap(stageCenter());
    _driver->wait(0.6s);
    EXPECT_TRUE(_driver->sees("광화문"));
    EXPECT_TRUE(_driver->sees("대한민국"));
    _driver->tap(stageCenter());
    _driver->wait(0.6s);
    EXPECT_FALSE(_driver->sees("광화문"));

    // The award closes first and uncovers the album, whose own button is on the left.
    _driver->tap(Point{1280 - CLOSE_BUTTON.x, CLOSE_BUTTON.y});
    EXPECT_FALSE(_driver->find<Award>());
    _driver->tap(CLOSE_BUTTON);
    _driver->wait(0.6s);
    EXPECT_FALSE(_driver->find<BadgePage>());
}

TEST_F(HomeScreenTest, AnEmptyColumnOfTheAlbumSaysWhatWillComeThere) {
    const std::string certificates =
        "Play the day's games with stars, and your certificates will be kept here.";
    const std::string gifts = "Fill three honeypots, and your gift cards will wait here.";
    start();
    openAlbum();
    EXPECT_TRUE(_driver->sees(certificates));
    EXPECT_TRUE(_driver->sees(gifts));
    // The album is closed before the award and opened again after it, so that its columns are
    // built with the new badge.
    _driver->tap(CLOSE_BUTTON);
    _driver->wait(0.6s);

    awardBadge(ResourceManager::getInstance(), SQLController::instance(), BadgeType::day, today(), "1,2,3,4");
    openAlbum();
    EXPECT_FALSE(_driver->sees(certificates));
    EXPECT_TRUE(_driver->sees(gifts));
}

// Looks up the textures by the names that the badges and landmarks form, so that a missing picture
// shows here and not on a child's screen.
TEST_F(HomeScreenTest, EveryBadgeAndLandmarkHasItsPictures) {
    start();
    const std::pair<BadgeType, std::string> prefixes[] = {{BadgeType::game, "card_game_"},
                                                          {BadgeType::day, "card_day_"},
                                                          {BadgeType::week, "card_week_"},
                                                          {BadgeType::gift, "card_gift_"}};
    ResourceManager& resources = ResourceManager::getInstance();
    for (const auto& [type, prefix] : prefixes) {
        for (int i = 0; i < pictureCount(type); ++i) {
            // EXPECT_PRED1 prints its argument, so a failure names the missing texture.
            EXPECT_PRED1(std::bind_front(&AssetManager::hasTexture, &assets()),
                         prefix + resources.getBadgeNumber(type));
        }
    }
    for (const Catalogue::Landmark& landmark : resources.catalogue().landmarks) {
        SCOPED_TRACE(landmark.id);
        EXPECT_TRUE(assets().hasTexture("landmark_" + landmark.id));
        EXPECT_TRUE(assets().hasTexture("flag_" + landmark.country));
        EXPECT_NE(resources.countryName(landmark.country), "");
    }
}

TEST_F(HomeScreenTest, TheCoachMarksOpenUntilClosedThreeTimes) {
    start();
    ResourceManager::getInstance().appSO()->numberOfPlays = 0;
    // The count must be written out before the restart, which reads it from the storage again.
    ResourceManager::getInstance().appSO().flush();
    _driver->restart();
    _driver->waitForText("Welcome!", 2s);
    // While the coach marks are open they take the touch, and the animal below gets none. They are
    // not closed here, so this start must not use up one of the three closings that follow.
    _driver->tap(movingAnimals().front()->stageBounds().center());
    EXPECT_FALSE(_driver->find<Tapestry>());

    for (int closed = 0; closed < 3; ++closed) {
        _driver->restart();
        _driver->waitForText("Welcome!", 2s);
        _driver->tap(CLOSE_BUTTON);
        EXPECT_FALSE(_driver->find<UserManual>());
    }
    _driver->restart();
    // Longer than the 2 s within which the marks came before, so their absence is no matter of
    // waiting.
    _driver->wait(3s);
    EXPECT_FALSE(_driver->find<UserManual>());
}

// The application runs in French, but these texts are English, so the voice must be English too.
TEST_F(HomeScreenTest, TheCoachMarksAreSpokenInTheLanguageOfTheirTexts) {
    start({.lang = "fr-FR"});
    ResourceManager::getInstance().appSO()->numberOfPlays = 0;
    _driver->waitForText("Welcome!");
    EXPECT_FALSE(_driver->sees("Prev"));
    for (int slide = 2; slide <= 8; ++slide) {
        _driver->tap("Next");
        // The button is gone while the slide changes; the wait at the end of each pass brings it
        // back for the next tap.
        EXPECT_FALSE(_driver->sees("Next"));
        const std::vector<std::string> spoken = _driver->spoken();
        // front() needs an element, and a single one shows that the former slide's text is not
        // spoken again.
        ASSERT_EQ(spoken.size(), 1);
        EXPECT_TRUE(_driver->sees(spoken.front() + " (" + std::to_string(slide) + "/8)"));
        _driver->wait(1s);
    }
    EXPECT_EQ(_driver->spokenLocale(), "en-US");
    EXPECT_FALSE(_driver->sees("Next"));
    EXPECT_TRUE(_driver->sees("Prev"));
}

TEST_F(HomeScreenTest, TheFinaleAndTheCelebrationsSurviveRandomTouches) {
    start();
    for (int slot = 0; slot < 3; ++slot) play(slot, FULLSCORE);
    // One short of three full pots of 1200, so the fourth game earns the day's badge and a gift
    // together. Random touches must neither lose nor double either, hence exactly "bz".
    ResourceManager::getInstance().editUser([](User& user) { user.dotori = 3599; });
    startFinale(3);
    _driver->monkey(90s);
    EXPECT_EQ(badgeTypes(), "bz");
}

TEST_F(HomeScreenTest, FreePlayReturnsToTheListAsItWasAndEarnsNothing) {
    start();
    SceneManager::instance().showAllGames();
    // A scroll that starts and ends on games must not launch one.
    _driver->drag(0.3s, {{300, 600}, {300, 100}});
    _driver->wait(3s);
    EXPECT_FALSE(SceneManager::instance().activity());

    _driver->tap("Game 16");
    finishWith(FULLSCORE);
    _driver->tap("Home");
    EXPECT_TRUE(_driver->sees("Game 16"));
    // The play is stored like others although it brings no honey.
    EXPECT_EQ(SQLController::instance().Get_Daily_RecordsetOfGame("20260302", 16).size(), 1);
    EXPECT_EQ(ResourceManager::getInstance().user().dotori, 0);

    _driver->tap(CLOSE_BUTTON);
    EXPECT_FALSE(_driver->find<AllGames>());
}

}  // namespace
}  // namespace velko
