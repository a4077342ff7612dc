#include <cmath>

#include "Game.h"
#include "PlayGround.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zadiz {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TILE_SCORE = 10;  // for each tile of a loop, its start counted twice
constexpr Color BG_COLOR = 0x552211;
constexpr Seconds NEXT_LEVEL = 1s;

}  // namespace

/// "Zadiz": lay the pieces of track that come one by one so that they close loops, one loop on the first
/// level and five on the fifth; each piece has a few seconds before it is laid where it stands.
class Zadiz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player close one loop with six pieces.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo's board lies in its frame on the play's table, as in the play.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;

    /// The piece's seconds, or 0 from a loop's points until the next piece.
    int _shownTime = 0;
};

Setup Zadiz::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::goal,
                                      .value = [this] { return game().noLoops(); },
                                      .limit = [this] { return level(); }},
                      .center = DashBox{.label = Label::time, .value = [this] { return _shownTime; }}},
        .flow = {.levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0s, .initAfter = NEXT_LEVEL},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.curtainAfter = 0s}},
    };
}

std::vector<Scene> Zadiz::scenes(Tutorial& tutorial) {
    const auto restart = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        demo.after(NEXT_LEVEL, tutorial.start(1));
    };
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = restart,
         .touchable = true,
         .until = Gate::success,
         .onFail =
             [&tutorial, restart] {
                 tutorial.demo().setTouchable(true);
                 restart();
             }},
        {.until = Gate::playButton},
    };
}

// The table, the play's own backdrop, is drawn for the board where the play lays it out; on a screen whose
// band would cover the top of the board's frame, the table and the demo are lowered together below it.
void Zadiz::arrangeDemo(Tutorial& tutorial) {
    constexpr double FRAME_RIM = 22;  // of the table's frame, round the board
    constexpr double GAP = 8;
    Game& demo = tutorial.demo();
    const double drop = std::max(0.0, demoArea(GAP).y - (demo.playground().y() - FRAME_RIM));
    const Ptr<Node> table = makeBackdrop(Backdrop{});
    table->setY(drop);
    tutorial.gameContainer().addChildAt(table, 0);
    demo.setY(drop);
    demo.prepare(1);
}

void Zadiz::arrangeTitle(Node& picture) {
    // The five kinds in a row, each centred on its bounds, all at one scale at which the tallest lies whole
    // in the top quarter, spread evenly across the title's area and set on the cells of the play's lawn,
    // which runs from edge to edge.
    constexpr double MARGIN = 12;
    const Rect area = titleArea(MARGIN);
    const auto lawn = picture.add<Shape>({.touchable = false});
    std::vector<Ptr<Block>> blocks;
    double tallest = 0;
    for (int kind = 0; kind < NO_KINDS; ++kind) {
        blocks.push_back(picture.add<Block>(kind, 0));
        tallest = std::max(tallest, blocks.back()->bounds().height);
    }
    const double scale = std::min(1.0, area.height / tallest);
    const double cell = TILE_SIZE * scale;
    double widths = 0;
    for (const Ptr<Block>& block : blocks) {
        block->setScale(scale);
        widths += block->bounds().width;
    }
    const double top = area.center().y - tallest * scale / 2;
    const Point origin{0, top};
    const Rect quarter = titleQuarter();
    lawn->setScale(scale);
    lawn->fill(Path::rect(Rect{0, 0, quarter.width / scale, quarter.height / scale}),
               {.texture = texture("tile_green"), .textureOrigin = origin / scale});
    // As much room between each two as half of it at either end, each piece then on whole cells.
    const double gap = (area.width - widths) / NO_KINDS;
    double left = area.x + gap / 2;
    for (const Ptr<Block>& block : blocks) {
        const Rect bounds = block->bounds();
        const Point corner{std::round(left / cell) * cell,
                           top + std::round((tallest * scale - bounds.height) / 2 / cell) * cell};
        block->moveBy(corner - bounds.at(TOP_LEFT));
        left += bounds.width + gap;
    }
}

void Zadiz::newLevel() {
    playSound(SOUND_SHUFFLE);
    _shownTime = 0;
    Activity::newLevel();
}

void Zadiz::onUpdateScore(const LevelResult& step) {
    if (step.score.value_or(0) > 0) {
        award(TILE_SCORE * *step.score);
        _shownTime = 0;
    } else {
        _shownTime = game().remainedTime();
    }
    updateDashboard();
}

void Zadiz::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return showGameOver();
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Zadiz>(std::move(gameData), host);
}

}  // namespace velko::zadiz
