/*
 * Lays out the home screen and carries the results of play through it. A play is entered in the
 * programme first, and the day and the bar are then redrawn from it; a gain of honey becomes a new
 * total, a redrawn strip, an upload and perhaps a gift badge. The day picked in the programme bar
 * is the shared state: update() enters the play under it, and a gift is dated by it. Both
 * therefore need build() to have made the bar.
 */
#include "app/view/menu/MainMenu.h"

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/model/Honey.h"
#include "app/view/badge/BadgeScreen.h"
#include "app/view/challenge/Curriculum.h"
#include "app/view/challenge/DailyChallenge.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double BAR_MARGIN = 16;
constexpr Color SHADING_COLOR = 0x1B5E20;
constexpr Corners SHADING = Corners::vertical({SHADING_COLOR, 0}, {SHADING_COLOR, 0.9});

}  // namespace

MainMenu::MainMenu(SceneRoot& root) : _root(root), _programme(root.resources(), root.records()) {}

void MainMenu::build() {
    const auto background =
        add<Image>({.at = stageCenter(), .anchor = CENTER, .touchable = false}, "main_bg");
    // The zoo hangs from the picture's own corner, not the stage's, so its animals stay in place
    // on a centred picture that is larger or smaller than the stage.
    _challenge = add<DailyChallenge>({.at = background->bounds().origin()}, _root, _programme);
    _badgeScreen = add<BadgeScreen>({.at = stageRect().at(TOP_CENTER), .touchable = false});
    addProgrammeBar();
    addMenuButton();
    // A gain of zero shows the stored total. It comes after the bar, because a gift found here
    // would read the selected day from it.
    addHoney(0);
}

void MainMenu::addProgrammeBar() {
    const Rect stage = stageRect();
    _curriculum = make<Curriculum>(_root.resources(), _programme);
    _curriculum->place({.at = {stage.right() - BAR_MARGIN, stage.bottom()}, .anchor = BOTTOM_RIGHT});
    // The shading takes its height from the bar and must lie beneath it, so the bar is made first
    // but added afterwards.
    add<Quad>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
              Size{stage.width, _curriculum->height() + BAR_MARGIN}, SHADING);
    addChild(_curriculum);
    // Listening starts before init(), so that a day announced during init() would reach the zoo as
    // well.
    listen(*_curriculum, CHANGE_DATE, [this](int day) { _challenge->init(day); });
    _curriculum->init();
}

void MainMenu::addMenuButton() {
    _btnMenu = add<Button>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, texture("icon_menu"));
    listen(*_btnMenu, TRIGGERED, [this] { _root.showParentGate(); });
}

std::vector<BadgeRecord> MainMenu::update(const PlayRecord& play) {
    const int day = _curriculum->selectedDay();
    // The play has to be in the programme before the two redraws below, or they would show the day
    // without it.
    std::vector<BadgeRecord> badges = _programme.enterPlay(day, play);
    _challenge->init(day);
    _curriculum->update();
    return badges;
}

bool MainMenu::addHoney(int gain) {
    const Honey honey(_root.resources().user().dotori, gain);
    _badgeScreen->update(honey.dotori());
    _challenge->showHoneypots(honey.honeypots());
    if (honey.earnsGift()) {
        // The gift belongs to the selected day's calendar date, which need not be today.
        const Date date = _programme.workday(_curriculum->selectedDay()).calendarDate;
        awardBadge(_root.resources(), _root.records(), BadgeType::gift, date, letterOf(BadgeType::gift));
    }
    _root.cloudSync().saveHoney(honey.kept());
    return honey.earnsGift();
}

std::vector<Rect> MainMenu::getItemBouns(HomeItem item) const {
    const auto withDayCard = [this](std::vector<Rect> bounds) {
        bounds.push_back(_curriculum->getSelectedCardBound());
        return bounds;
    };
    switch (item) {
        case HomeItem::calendarMenu: return {_curriculum->stageBounds()};
        case HomeItem::activeDay: return withDayCard(_challenge->getActiveAnimalBounds());
        case HomeItem::numberOfPlays: return withDayCard(_challenge->getActiveNumPlaysBounds());
        case HomeItem::parentMenu: return {_btnMenu->stageBounds()};
        case HomeItem::badgeMenu: return {_challenge->getBadgeMenuBounds()};
        case HomeItem::honeyPot: return _badgeScreen->getItemBounds();
    }
    // A value that none of the cases names has no bounds.
    return {};
}

}  // namespace velko
