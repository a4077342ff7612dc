#include "Make13.h"

#include "activity/common/Areas.h"

namespace velko::make13 {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup Make13::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
    };
}

void Make13::arrangeTitle(Node& picture) {
    using enum Suit;
    constexpr std::array<std::pair<Face, Face>, 5> PAIRS{{{{heart, 1}, {spade, 12}},
                                                          {{diamond, 8}, {clover, 5}},
                                                          {{clover, 6}, {heart, 7}},
                                                          {{spade, 11}, {clover, 2}},
                                                          {{clover, 3}, {diamond, 10}}}};
    constexpr int GAP = 63;
    picture.addChild(makeTable());
    picture.add<Image>("title_stars");
    Point at{GAP, titleArea().bottom() - CARD_HEIGHT};
    for (const auto& [left, right] : PAIRS) {
        picture.add<Card>({.at = at}, left);
        picture.add<Card>({.at = at + Point{CARD_WIDTH, 0}}, right);
        at.x += 2 * CARD_WIDTH + GAP;
    }
}

void Make13::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_CORRECT);
    award(SUCCESS_SCORE);
    nextBoard();
}

}  // namespace velko::make13
