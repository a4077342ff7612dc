#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::zeronumbers {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x006AB4;
/// The title's row of numbers, in dust of as many colours.
constexpr std::array TITLE_VALUES{1, 3, 8, 7, 2};
constexpr int TITLE_BLOCKS = TITLE_VALUES.size();
/// The title's strip: where, in its heights, the mat's foot lies and how tall the mat and the pieces at its
/// sides may be; the mat's margin round the blocks and its corners, as in play.
constexpr double TITLE_MAT_FOOT = 0.92;
constexpr double TITLE_MAT_HIGH = 0.8;
constexpr double TITLE_SIDE_HIGH = 0.98;
constexpr double TITLE_MAT_MARGIN = 28;
constexpr Borders TITLE_MAT_BORDERS{48, 48, 48, 48};
constexpr double TITLE_MARGIN = 8;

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
    // The foot of the room of play, its cleaning kit at the left and the ranger at the right, and between
    // them on the floor the board's mat holding a short row of numbers, as large as the strip lets it.
    const Rect quarter = titleQuarter();
    const double h = quarter.height;
    const auto room = picture.add<Node>();
    room->setClipRect(quarter);
    const auto floor = room->add<Image>({.at = {0, h}, .anchor = BOTTOM_LEFT}, "title_room");
    floor->setScale(quarter.width / floor->texture().size().width);
    const Rect area = titleArea(TITLE_MARGIN);
    const auto kit = picture.add<Image>({.at = {area.x, h}, .anchor = BOTTOM_LEFT}, "title_kit");
    kit->setScale(h * TITLE_SIDE_HIGH / kit->texture().size().height);
    const auto ranger = picture.add<Image>({.at = {area.right(), h}, .anchor = BOTTOM_RIGHT}, "title_ranger");
    ranger->setScale(h * TITLE_SIDE_HIGH / ranger->texture().size().height);

    const double tile = NumberBlock::TILE_SIZE;
    const Size mat{TITLE_BLOCKS * tile + 2 * TITLE_MAT_MARGIN, tile + 2 * TITLE_MAT_MARGIN};
    const double between = area.width - kit->bounds().width - ranger->bounds().width - 2 * TITLE_MARGIN;
    const double scale = std::min(between / mat.width, h * TITLE_MAT_HIGH / mat.height);
    const auto board = picture.add<Node>({.scale = scale});
    board->add<Image>("mat")->nineSlice(mat, TITLE_MAT_BORDERS);
    for (int i = 0; i < TITLE_BLOCKS; ++i) {
        const Point at{TITLE_MAT_MARGIN + tile * i, TITLE_MAT_MARGIN};
        board->add<Image>({.at = at}, "cell");
        board->add<NumberBlock>({.at = at})->setValue(TITLE_VALUES[i]);
    }
    board->setPosition({std::floor(area.center().x - mat.width * scale / 2),
                        std::floor(h * TITLE_MAT_FOOT - mat.height * scale)});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZeroNumbers>(std::move(gameData), host);
}

}  // namespace velko::zeronumbers
