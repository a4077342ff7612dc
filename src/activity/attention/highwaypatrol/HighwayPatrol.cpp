#include "HighwayPatrol.h"

namespace velko::highwaypatrol {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xBC601B;
constexpr Color TITLE_MOUNTAIN_COLOR = 0xE7831F;

}  // namespace

Setup HighwayPatrol::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

void HighwayPatrol::arrangeTitle(Node& picture) {
    const int baseline = scaledHeight() / 4;
    addMountains(picture, baseline, TITLE_MOUNTAIN_COLOR);
    int place = 0;
    for (const Texture& rock : textures(ROCK_PICTURES)) {
        picture.add<Image>({.at = {rock.width() * ++place, baseline}, .anchor = CENTER}, rock);
    }
    picture.add<Image>({.at = {960, baseline}, .anchor = CENTER, .scale = TRUCK_SCALE}, "truck_1");
}

void HighwayPatrol::newLevel() {
    playSound(SOUND_BGM);
    Activity::newLevel();
}

}  // namespace velko::highwaypatrol
