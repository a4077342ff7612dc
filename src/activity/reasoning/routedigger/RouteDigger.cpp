#include <algorithm>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::routedigger {
namespace {

/// The top of the sky in the field's picture.
constexpr Color SKY_COLOR = 0x8FD3F7;

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0x730B11;
constexpr int SUCCESS_SCORE = 50;
constexpr int WRONG_SCORE = -5;

}  // namespace

/// "Vevi'r Orozudud": dig paths through the soil so that each radish rolls into the store of its own colour,
/// ten levels in three minutes.
class RouteDigger : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the mole's story, and lets the player dig the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup RouteDigger::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{},
                 .finish = {.timeBonus = TimeBonus{}, .curtainAfter = 2s},
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> RouteDigger::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void RouteDigger::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few levels");
    game().prepare(1);
}

// The demo is shrunk below the band; beyond its edges the field runs on, mirrored, as far as the screen's, so
// that the tutorial fills the screen as the play does.
void RouteDigger::arrangeDemo(Tutorial& tutorial) {
    Node& demo = tutorial.demo();
    tutorial.demo().prepare(1);
    // Where the tutorial will fit the demo: into the screen below the band, in the middle.
    const Rect stage = stageRect();
    const Rect below = demoArea(0);
    const Rect own = demo.localBounds();
    const double scale = std::min({1.0, below.width / own.width, below.height / own.height});
    const Point at = below.center() - own.center() * scale;
    // Behind the demo, in the layer that holds it.
    Node& layer = *demo.parent();
    const auto found =
        std::ranges::find_if(layer.children(), [&](const auto& child) { return child.get() == &demo; });
    std::size_t index = found - layer.children().begin();
    for (const double x : {at.x, at.x + 2 * stage.width * scale}) {
        const auto field = make<Node>();
        field->add<Image>({.touchable = false}, "field_edge")->tile(stage.size());
        field->add<Image>({.at = {0, SOIL_TOP}, .touchable = false}, "soil_texture")
            ->tile({stage.width, stage.height - SOIL_TOP});
        field->place({.at = {x, at.y}, .touchable = false});
        field->setScale(-scale, scale);
        layer.addChildAt(field, index++);
    }
    // The sky runs up to the band too.
    if (at.y > below.y) {
        const auto sky = make<Quad>(Size{stage.width, at.y - below.y + 1}, SKY_COLOR);
        sky->place({.at = below.origin(), .touchable = false});
        layer.addChildAt(sky, index);
    }
}

void RouteDigger::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RouteDigger>(std::move(gameData), host);
}

}  // namespace velko::routedigger
