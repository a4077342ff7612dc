#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"

namespace velko::dotsboxes {
namespace {

constexpr int NO_BOARDS = 3;
constexpr int SUCCESS_SCORE = 100;
constexpr int FAIL_SCORE = -50;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x767812;
constexpr Seconds LEAD_AFTER = 1s;
constexpr Pauses AFTER_A_WIN{.prepareAfter = 2s, .initAfter = 3s};
constexpr Pauses AFTER_A_LOSS{.prepareAfter = 1s, .initAfter = 2s};

}  // namespace

/// "Saving the Frozen": dots and boxes against the computer, three boards; a won board brings the larger
/// field, a lost one the same again.
class DotsBoxes : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows how a link is drawn, has the player win a small board, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Boxes only count on the dashboard; the board's end brings the points.
    void onUpdateScore(const LevelResult& /*step*/) override { updateDashboard(); }
    void onLevelComplete(const LevelResult& level) override;
};

Setup DotsBoxes::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::you,
                                      .value = [this] { return game().playground().playerScore(); }},
                      .center = DashBox{Label::score},
                      .right = DashBox{.label = Label::ai,
                                       .value = [this] { return game().playground().aiScore(); }}},
        .flow = {.trials = NO_BOARDS, .levelShown = LevelShown::atOnce},
        // The first board lies on the tutorial's olive ground as the snow at its corners thaws.
        .tutorial = {.scenery = "tutorial_thaw"},
    };
}

// Every board costs a trial; a won one also brings the next size.
void DotsBoxes::onLevelComplete(const LevelResult& level) {
    const int lead = game().lead();
    if (level.result == SUCCESS) {
        playSound(SOUND_SUCCESS);
        award(SUCCESS_SCORE);
        after(LEAD_AFTER, [this, lead] { award(CORRECT_SCORE * lead); });
    } else {
        playSound(SOUND_WRONG);
        award(FAIL_SCORE - WRONG_SCORE * lead);
    }
    if (level.late) return;
    // After the third board the play ends at once, cutting off the result's sound.
    if (!loseTrial()) return audio().stopAll();
    if (level.result == SUCCESS) {
        setLevel(BaseActivity::level() + 1);
        return nextBoard(AFTER_A_WIN);
    }
    nextBoard(AFTER_A_LOSS);
}

std::vector<Scene> DotsBoxes::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void DotsBoxes::arrangeTitle(Node& picture) {
    // A field of fenced cells from edge to edge, its columns grass and snow by turns; the shuffle only
    // decides which lies on top where neighbours overlap.
    constexpr double CELL = 128;
    const int cols = static_cast<int>(std::ceil(stageRect().width / CELL));
    const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.25 / CELL));
    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            picture.add<Image>({.at = {CELL * col, CELL * row}}, "tile_fence")->setSize({CELL, CELL});
            cells.push_back({col, row});
        }
    }
    rng().shuffle(cells);
    for (const Cell cell : cells) {
        picture.add<Image>({.at = {CELL * cell.col + CELL / 2, CELL * cell.row + CELL / 2}, .anchor = CENTER},
                           (cols * cell.row + cell.col) % 2 == 0 ? "tile_grass" : "tile_snow");
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DotsBoxes>(std::move(gameData), host);
}

}  // namespace velko::dotsboxes
