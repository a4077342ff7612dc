#include <algorithm>
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fillit {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0x730B11;
constexpr int CORRECT_SCORE = 50;

}  // namespace

/// "Dodezi Rarazaz": fire the cannons in the order that lets their balloons carry every piglet out of the
/// water, on five boards under one countdown.
class FillIt : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a cannon and three piglets, lets the player fire it, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup FillIt::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .retry = Retry{},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> FillIt::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

void FillIt::arrangeTitle(Node& picture) {
    constexpr int TRAPS = 5;
    constexpr int SPAN = 2 * TRAPS - 1;
    constexpr Point PIGLET_OFFSET{53, 77};
    constexpr double TOP_ROOM = 6;
    constexpr double TALL_STRIP = 240;  // the height the farm "title_farm" is drawn for
    const Rect area = titleQuarter();
    const auto ground = picture.add<Image>("ground");
    // The farm stands round the traps, whose places each strip's picture is drawn for.
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT},
                       area.height >= TALL_STRIP ? "title_farm" : "title_farm_low");
    const auto row = picture.add<Node>();
    for (int trap = 0; trap < TRAPS; ++trap) {
        const Point corner{2 * trap * TILE_SIZE, 0};
        row->add<Clip>({.at = corner}, "trap_", Playback{.fps = PlayGround::TRAP_FPS});
        if (trap == 0) {
            row->add<Clip>({.at = corner + PIGLET_OFFSET, .anchor = BOTTOM_CENTER}, "piglet_title");
        } else {
            row->add<Piglet>({.at = corner + PIGLET_OFFSET})->init({});
        }
    }
    // The row of traps as large as the title's area lets it be, balloons and all, so that the piglets read at
    // a glance; the ground runs on at the same scale across the width.
    const Rect bounds = row->localBounds();
    const double scale =
        std::min(titleArea().width / (SPAN * TILE_SIZE), (area.height - TOP_ROOM) / (TILE_SIZE - bounds.y));
    row->setScale(scale);
    row->setPosition({area.center().x - SPAN * TILE_SIZE * scale / 2, area.bottom() - TILE_SIZE * scale});
    const double rows = std::ceil(area.height / scale / TILE_SIZE);
    ground->setScale(scale);
    ground->setY(area.bottom() - rows * TILE_SIZE * scale);
    ground->tile({area.width / scale, rows * TILE_SIZE});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FillIt>(std::move(gameData), host);
}

}  // namespace velko::fillit
