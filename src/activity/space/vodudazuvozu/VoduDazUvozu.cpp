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

// A row of the board's cells at the wood's edge, as large as the top quarter lets them be: the fox in the
// middle, a bush fencing it in on either side.
void VoduDazUvozu::arrangeTitle(Node& picture) {
    constexpr double MARGIN = 8;
    // The row of the wood's picture that lies on the title's foot: where the trees stand on the meadow.
    constexpr double WOOD_FOOT = 300;
    const Rect quarter = titleQuarter();
    const auto wood = picture.add<Node>();
    wood->add<Image>({.at = {quarter.center().x, quarter.bottom() - WOOD_FOOT}, .anchor = TOP_CENTER}, "bg");
    wood->setClipRect(quarter);
    const Rect area = titleArea(MARGIN);
    const double scale = area.height / PlayGround::HEXA_HEIGHT;
    // An odd number of cells, so that the fox stands in the middle.
    const int cols = (static_cast<int>(area.width / (PlayGround::HEXA_WIDTH * scale)) - 1) / 2 * 2 + 1;
    const double width = PlayGround::sizeOf(cols, 1).width * scale;
    const auto board =
        picture.add<PlayGround>({.at = {quarter.center().x - width / 2, area.y}, .scale = scale});
    board->init(cols, 1);
    const int middle = cols / 2;
    for (const int col : {middle - 1, middle + 1}) board->addWall({col, 0});
    board->addFox({middle, 0});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VoduDazUvozu>(std::move(gameData), host);
}

}  // namespace velko::vodudazuvozu
