#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lonelyghost {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xB47916;
constexpr double DEMO_SCALE = 0.9;
/// How far the tutorial's corner things keep from the screen's edges, outside the ghosts' columns.
constexpr double CORNER_MARGIN = 10;
/// How far the tutorial's bat flies below the message band.
constexpr double BAT_DROP = 40;

}  // namespace

/// "Ruzozu Zuzed": among eight ghosts every kind comes twice or more but one; find the lone ghost, board
/// after board, for a minute and a half.
class LonelyGhost : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find a lone ghost, and shows a board to look over widely.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup LonelyGhost::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        .tutorial = {.fade = 0.5s},
    };
}

std::vector<Scene> LonelyGhost::scenes(Tutorial& tutorial) {
    const auto again = [&tutorial] {
        tutorial.demo().prepare(1);
        tutorial.sceneScope().after(1s, tutorial.start(1));
    };
    return {
        {.enter = tutorial.start(1),
         .touchable = true,
         .until = Gate::success,
         .onFail = again,
         .then = Then::nextScene},
        {.enter = tutorial.deal(2)},
        {.until = Gate::playButton},
    };
}

void LonelyGhost::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.place({.at = {63, 0.1 * scaledHeight()}, .scale = DEMO_SCALE});
    demo.prepare(1);
    // The ghosts fall into four columns that leave a margin at either side: a lantern hangs there from the
    // band at the left, and a bat flies before the moon at the right above the Next arrow; pumpkins and
    // candles stand in the corners below.
    const Rect stage = stageRect();
    const double top = demoArea(0).y;
    const auto lantern = make<Image>("tutorial_lantern");
    lantern->setPosition({CORNER_MARGIN, top});
    const auto bat = make<Image>("tutorial_bat");
    bat->setPosition({stage.width - CORNER_MARGIN - bat->width(), top + BAT_DROP});
    const auto pumpkins = make<Image>("tutorial_pumpkins");
    pumpkins->setPosition({CORNER_MARGIN, stage.height - CORNER_MARGIN - pumpkins->height()});
    const auto candles = make<Image>("tutorial_candles");
    candles->setPosition(
        {stage.width - CORNER_MARGIN - candles->width(), stage.height - CORNER_MARGIN - candles->height()});
    for (const auto& picture : {lantern, bat, pumpkins, candles}) {
        picture->setTouchable(false);
        tutorial.gameContainer().addChildAt(picture, 0);
    }
    // A tall screen leaves a strip below the ghosts' rows, where a low fence runs behind the corners.
    if (scaledHeight() < TALL_HEIGHT) return;
    const auto fence = make<Image>("tutorial_fence");
    fence->setPosition({0, stage.height - fence->height()});
    fence->setTouchable(false);
    tutorial.gameContainer().addChildAt(fence, 0);
}

void LonelyGhost::arrangeTitle(Node& picture) {
    constexpr std::array COUNTS{3, 2, 2, 1};
    constexpr double SCALE = 0.5;
    const double y = std::floor((scaledHeight() / 2.0 - Ghost::TILE_SIZE / 2) / 2);
    // Above the ghosts' row hangs a night sky: a tall screen has room for the high one, a wide screen for the
    // low one.
    const double above = y - Ghost::TILE_SIZE * SCALE / 2;
    for (const char* name : {"title_sky", "title_sky_low"}) {
        const auto sky = make<Image>(name);
        if (above < sky->height()) continue;
        sky->setTouchable(false);
        picture.addChild(sky);
        break;
    }
    Kinds& kinds = sharedByActivity<Kinds>();
    int k = 0;
    for (const int count : COUNTS) {
        const Texture& kind = kinds.take();
        for (int i = 0; i < count; ++i, ++k) {
            picture.add<Ghost>({.at = {80 + 155.0 * k, y}, .scale = SCALE})->init(kind);
        }
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<LonelyGhost>(std::move(gameData), host);
}

}  // namespace velko::lonelyghost
