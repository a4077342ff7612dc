#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::zeronumbers {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x006AB4;
constexpr int TITLE_BLOCKS = 10;
/// The title's strip: where, in its heights, the floor meets the wall, the mat's foot lies and how tall the
/// mat may be; the mat's margin round the blocks and its corners, as in play; the room's floor line in its
/// picture.
constexpr double TITLE_FLOOR = 0.5;
constexpr double TITLE_MAT_FOOT = 0.95;
constexpr double TITLE_MAT_HIGH = 0.9;
constexpr double TITLE_MAT_MARGIN = 28;
constexpr Borders TITLE_MAT_BORDERS{48, 48, 48, 48};
constexpr double TITLE_BG_FLOOR = 540;
constexpr double TITLE_ZOOM = 2;
constexpr double TITLE_MARGIN = 4;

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
        // The demo's board lies in the room of play.
        .tutorial = {.backdrop = Backdrop{.veil = std::nullopt}},
    };
}

std::vector<Scene> ZeroNumbers::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void ZeroNumbers::arrangeTitle(Node& picture) {
    // The room of play in a strip, and on its floor the board's mat holding a row of the ten numbers, as
    // large as the strip lets it.
    const Rect quarter = titleQuarter();
    const double h = quarter.height;
    const auto room = picture.add<Node>();
    room->setClipRect(quarter);
    // Close up on the middle of the room, clear of its furniture.
    room->add<Image>(
        {.at = {-quarter.width * (TITLE_ZOOM - 1) / 2, h * TITLE_FLOOR - TITLE_BG_FLOOR * TITLE_ZOOM},
         .scale = TITLE_ZOOM},
        "bg");

    const double tile = NumberBlock::TILE_SIZE;
    const Size mat{TITLE_BLOCKS * tile + 2 * TITLE_MAT_MARGIN, tile + 2 * TITLE_MAT_MARGIN};
    const Rect area = titleArea(TITLE_MARGIN);
    const double scale = std::min(area.width / mat.width, h * TITLE_MAT_HIGH / mat.height);
    const auto board = picture.add<Node>({.scale = scale});
    board->add<Image>("mat")->nineSlice(mat, TITLE_MAT_BORDERS);
    for (int i = 0; i < TITLE_BLOCKS; ++i) {
        const Point at{TITLE_MAT_MARGIN + tile * i, TITLE_MAT_MARGIN};
        board->add<Image>({.at = at}, "cell");
        board->add<NumberBlock>({.at = at})->setValue(i + 1);
    }
    board->setPosition({std::floor(area.center().x - mat.width * scale / 2),
                        std::floor(h * TITLE_MAT_FOOT - mat.height * scale)});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZeroNumbers>(std::move(gameData), host);
}

}  // namespace velko::zeronumbers
