#include "ZaviDarid.h"

#include "activity/common/Areas.h"

namespace velko::zavidarid {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0xFF5722;

}  // namespace

Setup ZaviDarid::setup() {
    return {
        .backdrop = {.texture = "wild-west", .veil = Corners::vertical({BLACK, 0.75}, {BLACK, 0.5})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .levels = NO_LEVELS},
    };
}

void ZaviDarid::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few levels");
    game().prepare(1);
}

void ZaviDarid::arrangeTitle(Node& picture) {
    const std::vector<Texture> items = textures("desert_item");
    const Rect area = titleArea();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double slot = std::floor(area.width / items.size());
        picture.add<Image>({.at = {slot * (i + 0.5), area.bottom()}, .anchor = BOTTOM_CENTER}, items[i]);
    }
}

void ZaviDarid::onLevelComplete(const LevelResult& level) {
    if (level.result == FAIL) {
        playSound(SOUND_WRONG);
        award(FAIL_SCORE);
        return nextBoard({.initAfter = 1.5s});
    }
    playSound(SOUND_SUCCESS);
    award(SUCCESS_SCORE);
    _currLevel < NO_LEVELS ? advanceLevel() : finishWithTimeBonus();
}

}  // namespace velko::zavidarid
