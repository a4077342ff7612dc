#include "FindTwins.h"

#include "activity/common/Areas.h"

namespace velko::findtwins {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0x032608;

}  // namespace

Setup FindTwins::setup() {
    return {
        .backdrop = {.texture = "wood6", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT},
        .scoring = {.correct = SUCCESS_SCORE, .wrong = -FAIL_SCORE},
    };
}

void FindTwins::initGame() {
    bgContainer().add<Image>({.at = stageRect().at(BOTTOM_CENTER), .anchor = BOTTOM_CENTER}, "scenery");
    game().prepare(1);
}

void FindTwins::arrangeTitle(Node& picture) {
    picture.setClipRect(Rect{0, 0, stageRect().width, scaledHeight() / 2});
    picture.add<Image>({.at = titleArea().center(), .anchor = CENTER}, "scenery");
    MatchTable& table = *picture.add<MatchTable>(CARD_SIZE, "backcard");
    table.deal({MOST_COLS, ROWS}, textures("card_"));
    table.setPosition(cornerToCenter(table, titleArea()));
}

}  // namespace velko::findtwins
