/*
 * Ties the main menu to what follows a challenge game. A launch clears `_rewards`, each score adds
 * to them, and completion either plays the finale over the game or goes straight back to the menu.
 * Both ways end in `celebrate`, which shows new badges and then a gift if one was earned. The
 * scene also shows the guide, and the badge page, which grows out of the badge button's place and
 * shrinks back into it.
 */
#include "app/view/menu/HomeScene.h"

#include <algorithm>

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/controller/SQLController.h"
#include "app/model/Honey.h"
#include "app/view/badge/BadgePage.h"
#include "app/view/badge/GiftAnimation.h"
#include "app/view/badge/NewBadgeAnimation.h"
#include "app/view/challenge/DailyChallenge.h"
#include "app/view/menu/Ending.h"
#include "app/view/menu/MainMenu.h"
#include "app/view/setting/UserManual.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

constexpr Seconds GUIDE_DELAY = 2s;
constexpr int MAX_GUIDE_DISPLAY_NUMBER = 3;
constexpr Seconds ALBUM_ZOOM_TIME = 0.5s;
constexpr double ALBUM_CLOSED_SCALE = 0.1;

}  // namespace

HomeScene::~HomeScene() {
    // While it plays, the ending is a child of the root, so it would not leave the screen with
    // this scene.
    if (_ending) _ending->removeFromParent();
}

void HomeScene::build() {
    _mainMenu = add<MainMenu>(_root);
    _ending = make<Ending>();
    listen(LAUNCH_ACTIVITY, [this](const GameSlot& slot) { onLaunchActivity(slot); });
    listen(OPEN_BADGE_PAGE, [this] { showBadgePage(); });
    listen(*_ending, Ending::FINISH, [this](int flowers) { onFinishEnding(flowers); });
    after(GUIDE_DELAY, [this] { showUserManualIfNeeded(); });
}

void HomeScene::showUserManualIfNeeded() {
    // Being a reference, this turns a stored 0 into 1; the count is not raised further here. The
    // guide shows for counts up to 3.
    int& numberOfPlays = _root.resources().appSO()->numberOfPlays;
    numberOfPlays = std::max(numberOfPlays, 1);
    if (numberOfPlays > MAX_GUIDE_DISPLAY_NUMBER) return;

    if (_userManual) _userManual->removeFromParent();
    _userManual = add<UserManual>(_root, [this](HomeItem item) { return _mainMenu->getItemBouns(item); });
}

void HomeScene::onLaunchActivity(const GameSlot& slot) {
    const Workday& workday = _mainMenu->programme().workday(slot.day);
    const std::string date = getDateString(workday.calendarDate);
    const int gameNo = workday.games.at(slot.index).no();
    // Badges pile up over the scores of one game, so those of the game before must go first.
    _rewards = {};
    _root.launchActivity({.gameNo = gameNo,
                          .mode = GameMode::challenge,
                          .calendarDate = date,
                          .index = slot.index,
                          .onScore = [this](const PlayRecord& play) { updateScore(play); },
                          .onComplete = [this, date, gameNo] { onActivityComplete(date, gameNo); }});
}

void HomeScene::updateScore(const PlayRecord& play) {
    std::ranges::move(_mainMenu->update(play), std::back_inserter(_rewards.badges));
    _rewards.flowerScore = flowerScore(play.score, play.fullscore);
}

void HomeScene::onActivityComplete(const std::string& calendarDate, int gameNo) {
    // The play just finished must already be recorded, so that a single record means the day's
    // first. The flower score is tested only for being there: a value of 0 still brings the
    // finale.
    const bool firstPlay = _root.records().Get_Daily_RecordsetOfGame(calendarDate, gameNo).size() == 1;
    if (firstPlay && _rewards.flowerScore) {
        // Above the activity, which stays on show; the screens are hidden until it is removed.
        _root.addChild(_ending);
        _ending->play();
    } else {
        _root.showMenu();
        celebrate();
    }
}

void HomeScene::onFinishEnding(int flowers) {
    _ending->removeFromParent();
    _root.showMenu();
    // The finale plays only when there is a flower score, so `value` does not throw here. A game
    // without the finale skips this step and brings no gift.
    _rewards.isNewGift = _mainMenu->addHoney(flowers + _rewards.flowerScore.value());
    celebrate();
}

void HomeScene::celebrate() {
    if (_rewards.badges.empty()) {
        animateGiftIfEarned();
    } else {
        audio().play(*this, "applause_cheering");
        add<NewBadgeAnimation>(_root.resources(), _rewards.badges, badgeMenuPoint(),
                               [this] { animateGiftIfEarned(); });
    }
    // The upload does not wait for the badge animation to end.
    _root.cloudSync().uploadUnsynchronizedBadges();
}

void HomeScene::animateGiftIfEarned() {
    if (!_rewards.isNewGift) return;
    _root.music().stopBgm();
    add<GiftAnimation>(badgeMenuPoint(), [this] { _root.activate(); });
}

void HomeScene::showBadgePage() {
    if (!_badgePage) {
        // The page is made at the first opening and kept; `update` brings it up to date at each
        // one.
        _badgePage = make<BadgePage>(_root);
        listen(*_badgePage, CLOSE_BADGE_PAGE, [this] { closeBadgePage(); });
    }
    _badgePage->update();
    // The zoom starts from the place and scale set here.
    _badgePage->place({.at = badgeMenuPoint(), .scale = ALBUM_CLOSED_SCALE});
    addChild(_badgePage);
    tween(*_badgePage, ALBUM_ZOOM_TIME).moveTo({}).scaleTo(1).ease(ease::quintIn);
}

void HomeScene::closeBadgePage() {
    tween(*_badgePage, ALBUM_ZOOM_TIME).moveTo(badgeMenuPoint()).scaleTo(ALBUM_CLOSED_SCALE).then([this] {
        _badgePage->removeFromParent();
    });
}

Point HomeScene::badgeMenuPoint() const {
    // `front` needs the menu to give at least one rectangle for the badge button. Its centre is in
    // stage coordinates and is turned into this scene's own.
    const Point center = fromStage(_mainMenu->getItemBouns(HomeItem::badgeMenu).front().center());
    return {std::floor(center.x), std::floor(center.y)};
}

}  // namespace velko
