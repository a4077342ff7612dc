#include <algorithm>
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::watchmaster {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 200;
/// A won level scores this much and this much again for each level: 60, 90, 120, 150, 180.
constexpr int SUCCESS_SCORE = 30;
constexpr int FAIL_SCORE = -10;
constexpr Color BG_COLOR = 0xDEDC00;
/// Where the first scene's row of wall clocks hangs on a short screen, under the symbols' row.
constexpr Point WALL_CLOCKS_AT{630, 428};
constexpr std::array TITLE_SYMBOLS{"symbol_heart", "symbol_diamond", "symbol_clover", "symbol_spade"};
constexpr std::array<Color, TITLE_SYMBOLS.size()> TITLE_TINTS{0xE53950, 0x316FB7, 0x3E9B4F, 0xB01B86};

}  // namespace

/// "Rerer Ozuraz": find the symbols missing from a clock whose hours repeat a pattern, in five levels
/// under one countdown of 200 seconds.
class WatchMaster : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a clock, lets the player fill one of each level's kind, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup WatchMaster::setup() {
    const Backdrop shop{.texture = "store_bg", .scale = 2};
    return {
        .backdrop = shop,
        .paper = {.tint = BG_COLOR, .texture = "wood6"},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}, .opacity = 0.3},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{.pauses = Pauses{.prepareAfter = 0s, .initAfter = 1s}},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s}, .curtainAfter = 2s},
                 .startSound = SOUND_SHUFFLE},
        // The tutorial's clock lies on the yellow wood of its paper, the watchmaker's workshop: his tools and
        // a shelf high on the wall, and the edge of his bench along the foot.
        .tutorial = {.fade = 0.5s,
                     .scenery =
                         scaledHeight() < TALL_HEIGHT ? "tutorial_workshop" : "tutorial_workshop_tall"},
    };
}

std::vector<Scene> WatchMaster::scenes(Tutorial& tutorial) {
    const auto tryClock = [&tutorial](int level, Action enter) {
        return Scene{.enter = std::move(enter),
                     .touchable = true,
                     .until = Gate::success,
                     .onFail =
                         [&tutorial, level] {
                             playSound(SOUND_WRONG);
                             tutorial.deal(level)();
                         },
                     .onPass = [] { playSound(SOUND_CORRECT); },
                     .then = Then::nextScene};
    };
    // On a short screen the first scene hangs the wall clocks he mends under the symbols' row, where the
    // second row of examples comes in the third; they are gone as the second opens.
    Ptr<Image> wallClocks;
    if (scaledHeight() < TALL_HEIGHT) {
        wallClocks = make<Image>("tutorial_wall_clocks");
        wallClocks->place({.at = WALL_CLOCKS_AT, .anchor = TOP_LEFT});
    }
    return {{.enter = tutorial.deal(1), .scenery = wallClocks},
            tryClock(1, {}),
            tryClock(2, tutorial.deal(2)),
            {.until = Gate::playButton}};
}

// A bare dial at the present time on the shop's counter, and the four suits beside it.
void WatchMaster::arrangeTitle(Node& picture) {
    constexpr double COUNTER = 34;
    // The shop's own clocks stand at both ends of the counter; the title's row keeps clear of them.
    constexpr double PROP_ROOM = 180;
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_shop");
    const Rect area = titleArea(12);
    const double counter = quarter.bottom() - COUNTER;
    const auto clock = picture.add<Clock>();
    clock->setScale((counter - area.y) / clock->dialHeight());
    // Each symbol as large as the clock's dial lets it be beside it, so that the four read as boldly as the
    // clock.
    const double gap = std::min((counter - area.y) * 1.05, (area.width - 2 * PROP_ROOM - clock->width()) /
                                                               static_cast<double>(TITLE_SYMBOLS.size()));
    const double width = clock->width() + TITLE_SYMBOLS.size() * gap;
    const double left = area.center().x - width / 2;
    const double middle = (area.y + counter) / 2;
    clock->setPosition({left + clock->width() / 2, middle});
    for (std::size_t i = 0; i < TITLE_SYMBOLS.size(); ++i) {
        const auto symbol =
            picture.add<Image>({.at = {left + clock->width() + gap * (i + 0.5), middle + gap * 0.08},
                                .anchor = CENTER,
                                .tint = TITLE_TINTS[i]},
                               TITLE_SYMBOLS[i]);
        symbol->setScale(gap * 0.8 / std::max(symbol->width(), symbol->height()));
    }
    picture.setTouchable(false);
}

// A success pays more the higher the level; a failure is as the flow says.
void WatchMaster::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    playSound(SOUND_CORRECT);
    award(SUCCESS_SCORE + SUCCESS_SCORE * this->level());
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WatchMaster>(std::move(gameData), host);
}

}  // namespace velko::watchmaster
