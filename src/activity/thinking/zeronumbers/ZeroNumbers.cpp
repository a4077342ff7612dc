#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::zeronumbers {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x006AB4;
/// The title's blocks, numbered from 1; the margin of the mat they lie on, as in play, and its corners.
constexpr int TITLE_BLOCKS = 10;
constexpr double TITLE_MAT_MARGIN = 28;
constexpr Borders TITLE_MAT_BORDERS{48, 48, 48, 48};

}  // namespace

/// "Clean Ranger": sweep numbers onto their neighbours, where two equal ones vanish and two others become
/// their sum, until the board is clean; eleven boards in five minutes.
class ZeroNumbers : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Explains the sweeps, lets the player clean the first board, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZeroNumbers::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = static_cast<int>(Level::readAll(dataXML()).size()),
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}, .curtainAfter = 1s}},
        // The demo's board hangs on the blue wall of the tutorial's paper, in a room of our own round it.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_room" : "tutorial_room_tall"},
    };
}

std::vector<Scene> ZeroNumbers::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void ZeroNumbers::arrangeTitle(Node& picture) {
    // The foot of the room of play, and across its floor the board's mat holding the numbers 1 to 10, their
    // feet on the band's top.
    const Rect quarter = titleQuarter();
    const auto room = picture.add<Node>();
    room->setClipRect(quarter);
    const auto floor = room->add<Image>({.at = {0, quarter.height}, .anchor = BOTTOM_LEFT}, "title_room");
    floor->setScale(quarter.width / floor->texture().size().width);
    const double tile = NumberBlock::TILE_SIZE;
    const double top = quarter.height - tile;
    // Where the wall shows whole above the mat, the room's things stand along it; where only a band of it
    // shows, a garland hangs there.
    for (const char* const name : {"title_wall", "title_wall_low"}) {
        const auto wall = make<Image>(name);
        if (top - TITLE_MAT_MARGIN < wall->height()) continue;
        wall->place({.at = {0, top - TITLE_MAT_MARGIN}, .anchor = BOTTOM_LEFT});
        room->addChild(wall);
        break;
    }
    picture.add<Image>({.at = {-TITLE_MAT_MARGIN, top - TITLE_MAT_MARGIN}}, "mat")
        ->nineSlice({TITLE_BLOCKS * tile + 2 * TITLE_MAT_MARGIN, tile + 2 * TITLE_MAT_MARGIN},
                    TITLE_MAT_BORDERS);
    for (int i = 0; i < TITLE_BLOCKS; ++i) {
        picture.add<Image>({.at = {tile * i, top}}, "cell");
        // The title's clouds are lit more fully than the play's, which keep their deeper rims for the
        // numbers.
        picture.add<NumberBlock>({.at = {tile * i, top}})->setValue(i + 1);
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZeroNumbers>(std::move(gameData), host);
}

}  // namespace velko::zeronumbers
