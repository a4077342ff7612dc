#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lonelyghost {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xB47916;
constexpr double DEMO_SCALE = 0.9;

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
}

void LonelyGhost::arrangeTitle(Node& picture) {
    constexpr std::array COUNTS{3, 2, 2, 1};
    constexpr double SCALE = 0.5;
    const double y = std::floor((scaledHeight() / 2.0 - Ghost::TILE_SIZE / 2) / 2);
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
