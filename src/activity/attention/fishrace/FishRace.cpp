#include "FishRace.h"

#include "engine/Random.h"

namespace velko::fishrace {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int SUCCESS_SCORE = 100;
constexpr int FAIL_SCORE = -25;
constexpr Color BG_COLOR = 0x6369C7;
constexpr Seconds LEVEL_OUT_DELAY = 1s;

std::string levelOutTitle(int level) {
    return "레벨 " + std::to_string(level) + " 완료!";
}

}  // namespace

Setup FishRace::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .levelOut = LevelOutTexts{levelOutTitle, "시작"}},
        .scoring = {.playsSounds = false},
    };
}

void FishRace::arrangeTitle(Node& picture) {
    constexpr int CHASERS = 2;
    const auto hero = picture.add<Fish>({.at = {960, scaledHeight() / 8}}, Fish::HERO_FRAMES);
    const std::vector<int> kinds = rng().shuffledIndices(Fish::OPPONENT_KINDS);
    for (int i = 0; i < CHASERS; ++i) {
        const auto chaser = picture.add<Fish>(Fish::opponentFrames(kinds[i] + 1));
        chaser->setPosition(hero->position() - Point{hero->width() + (2 * i + 1) * chaser->width(), 0});
    }
}

void FishRace::onLevelComplete(const LevelResult& level) {
    award(level.result == SUCCESS ? SUCCESS_SCORE : FAIL_SCORE);
    _currLevel < NO_LEVELS ? showLevelOut(LEVEL_OUT_DELAY) : showGameOver();
}

}  // namespace velko::fishrace
