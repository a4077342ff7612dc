#include "Game.h"
#include "PlayGround.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Random.h"

namespace velko::fishrace {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int SUCCESS_SCORE = 100;
constexpr int FAIL_SCORE = -25;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

/// "FishRace": three races against ever faster fish, in which the hero swims as fast as the player taps.
class FishRace : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player swim the first race until it is won.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup FishRace::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .levelOut = levelCompleteScreen(), .levelShown = LevelShown::withStart},
        .scoring = {.playsSounds = false},
        .tutorial = {.band = InstructionLayout::Band::bottom},
    };
}

std::vector<Scene> FishRace::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().lineUp(1); }, .until = Gate::messageShown},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

// The racers swim between two lane ropes toward the finish line.
void FishRace::arrangeTitle(Node& picture) {
    constexpr int CHASERS = 2;
    constexpr double ROPE_SPAN = 0.4;
    constexpr double FINISH_X = 1120;
    const Rect strip = titleQuarter();
    addOpenWater(picture, strip.size());
    for (const double side : {-1, 1}) {
        const Texture& rope = texture("swim_lane");
        const double y = strip.height * (0.5 + side * ROPE_SPAN);
        picture.add<Image>({.at = {0, std::floor(y - rope.height() / 2)}}, rope)
            ->tile({strip.width, rope.height()});
    }
    addFinishLine(picture, strip.height)->setX(FINISH_X);
    const auto hero = picture.add<Fish>({.at = {960, scaledHeight() / 8}}, Fish::HERO_FRAMES);
    const std::vector<int> kinds = rng().shuffledIndices(Fish::OPPONENT_KINDS);
    for (int i = 0; i < CHASERS; ++i) {
        const auto chaser = picture.add<Fish>(Fish::opponentFrames(kinds[i] + 1));
        chaser->setPosition(hero->position() - Point{hero->width() + (2 * i + 1) * chaser->width(), 0});
    }
}

// A lost race costs points, and the next race follows all the same.
void FishRace::onLevelComplete(const LevelResult& level) {
    award(level.result == SUCCESS ? SUCCESS_SCORE : FAIL_SCORE);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FishRace>(std::move(gameData), host);
}

}  // namespace velko::fishrace
