#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zeronumbers {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x006AB4;
constexpr int TITLE_BLOCKS = 10;

}  // namespace

/// "Clean Ranger": sweep numbers onto their neighbours, where two equal ones vanish and two others become
/// their sum, until the board is clean; eleven boards in five minutes.
class ZeroNumbers : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Explains the sweeps, lets the player clean the first board, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZeroNumbers::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = static_cast<int>(Level::readAll(dataXML()).size()),
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}, .curtainAfter = 1s}},
    };
}

std::vector<Scene> ZeroNumbers::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void ZeroNumbers::arrangeTitle(Node& picture) {
    const double top = scaledHeight() / 4 - NumberBlock::TILE_SIZE;
    for (int i = 0; i < TITLE_BLOCKS; ++i) {
        picture.add<NumberBlock>({.at = {NumberBlock::TILE_SIZE * i, top}})->setValue(i + 1);
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZeroNumbers>(std::move(gameData), host);
}

}  // namespace velko::zeronumbers
