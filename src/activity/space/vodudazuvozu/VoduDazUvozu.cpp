#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vodudazuvozu {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 20;
constexpr int FAIL_SCORE = 5;
constexpr Color BG_COLOR = 0x9E9313;

}  // namespace

/// "Vezo Zuv Ada": fence a fox in with bushes before it reaches the edge of the board, board after board, for
/// three minutes.
class VoduDazUvozu : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player try one board to its end, caught or not.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// The tutorial's board lies in the wood too.
Setup VoduDazUvozu::setup() {
    const Backdrop wood{.texture = "bg", .fit = Fit::tiled, .tint = BG_COLOR};
    return {
        .backdrop = wood,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = -FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
        .tutorial = {.backdrop = wood},
    };
}

std::vector<Scene> VoduDazUvozu::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::action},
            {.until = Gate::playButton}};
}

// The fox's three middle rows of a fresh board, whole in the top quarter, and as many more columns beside
// them, bushes of further boards on them, as fill the title's area.
void VoduDazUvozu::arrangeTitle(Node& picture) {
    constexpr int SHOWN_ROWS = 3;
    constexpr int FIRST_ROW = FOX_START.row - SHOWN_ROWS / 2;
    constexpr double MARGIN = 6;
    const Rect area = titleArea(MARGIN);
    const Size whole = PlayGround::sizeOf(COLS, ROWS);
    const Size rows = PlayGround::sizeOf(COLS, SHOWN_ROWS);
    const double scale = std::min(stageRect().width / whole.width, area.height / rows.height);
    const int cols = static_cast<int>(area.width / scale - PlayGround::HEXA_WIDTH / 2) /
                     static_cast<int>(PlayGround::HEXA_WIDTH);
    const double width = PlayGround::sizeOf(cols, SHOWN_ROWS).width * scale;
    const auto board = picture.add<PlayGround>(
        {.at = {area.x + (area.width - width) / 2, area.center().y - rows.height * scale / 2},
         .scale = scale});
    board->init(cols, SHOWN_ROWS);
    // The fox's own board lies in the middle; the others run on to either side of it.
    const int first = cols / 2 - FOX_START.col;
    for (int block = -(first + COLS - 1) / COLS; first + block * COLS < cols; ++block) {
        for (const Cell wall : startingWalls(1, rng())) {
            const Cell at{first + block * COLS + wall.col, wall.row - FIRST_ROW};
            if (at.col >= 0 && at.col < cols && at.row >= 0 && at.row < SHOWN_ROWS) board->addWall(at);
        }
    }
    board->addFox({first + FOX_START.col, FOX_START.row - FIRST_ROW});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VoduDazUvozu>(std::move(gameData), host);
}

}  // namespace velko::vodudazuvozu
