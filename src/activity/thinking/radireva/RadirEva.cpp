#include "RadirEva.h"

#include "activity/common/Areas.h"
#include "engine/audio/Audio.h"

namespace velko::radireva {
namespace {

constexpr int TIME_LIMIT = 30;
constexpr int TIME_INCREMENT = 10;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -10;
constexpr Color BG_COLOR = 0x26354D;

}  // namespace

// The countdown runs on through a lost board, as one for a whole play does; only a win starts it over.
Setup RadirEva::setup() {
    return {
        .backdrop = {.texture = "ripple", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.countdown = Countdown::perPlay, .levels = NO_LEVELS},
    };
}

void RadirEva::initGame() {
    bgContainer().add<Image>("night_sky");
    bgContainer().add<Image>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "cloud_bank");
    game().prepare(1);
}

void RadirEva::arrangeTitle(Node& picture) {
    picture.add<Image>("stars");
    const auto parade = picture.add<Node>();
    const int dogs = stageRect().width / ISO_TILE.width;
    for (int dog = 0; dog < dogs; ++dog) {
        const auto ground = makeGround(GROUND_TILE);
        ground->setX(dog * ISO_TILE.width);
        ground->add<Robot>(turned(Direction::right, dog));
        parade->addChild(ground);
    }
    parade->fitInto(titleArea(8));
}

int RadirEva::timeLimit() const {
    return std::min(TIME_LIMIT + (_currLevel - 1) * TIME_INCREMENT, 2 * TIME_LIMIT);
}

void RadirEva::onLevelComplete(const LevelResult& level) {
    if (state() != State::gamePlay) return;
    if (level.result == FAIL) {
        award(FAIL_SCORE);
        return nextBoard();
    }
    stopCountdown();
    award(SUCCESS_SCORE + remainedTime());
    if (_currLevel < NO_LEVELS) return advanceLevel();

    game().stop();
    game().setTouchable(false);
    audio().stopAll();
    after(1s, [this] { showGameOver(); });
}

}  // namespace velko::radireva
