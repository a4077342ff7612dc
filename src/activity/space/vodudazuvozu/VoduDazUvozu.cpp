#include "Game.h"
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

Setup VoduDazUvozu::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = -FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
    };
}

std::vector<Scene> VoduDazUvozu::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::action},
            {.until = Gate::playButton}};
}

// A fresh board of the first level, grown to the whole width, its middle band above the title's band, laid on
// a lawn of its own size that shows in its seams and at its notched sides: each launch shows another.
void VoduDazUvozu::arrangeTitle(Node& picture) {
    const Size size = PlayGround::sizeOf(COLS, ROWS);
    const double scale = stageRect().width / size.width;
    const Point at{std::floor((stageRect().width - size.width * scale) / 2),
                   std::floor((scaledHeight() * 0.25 - size.height * scale) / 2)};
    picture.add<Image>({.at = at, .scale = scale}, "title_lawn");
    const auto board = picture.add<PlayGround>({.at = at, .scale = scale});
    board->init(COLS, ROWS);
    for (const Cell wall : startingWalls(1, rng())) board->addWall(wall);
    board->addFox(FOX_START);
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VoduDazUvozu>(std::move(gameData), host);
}

}  // namespace velko::vodudazuvozu
