#include <algorithm>
#include <initializer_list>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::gardenerdilemma {
namespace {

constexpr int TIME_LIMIT = 160;
constexpr Color BG_COLOR = 0x18785C;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -5;
constexpr double DEMO_SCALE = 0.75;
constexpr double DEMO_RISE = 64;
/// The tutorial's watering can: drawn at three quarters, like the board, its foot this deep into the bed's
/// ground and its left this far from the right edge.
constexpr double CAN_SCALE = 0.75;
constexpr double CAN_DEPTH = 0.85;
constexpr double CAN_FROM_RIGHT = 160;
/// The tutorial's shed and birdhouse stand on the top edge of the bed's ground, at the board's scale: the
/// shed left of the holders, the birdhouse between the shelf and the Next arrow. Their feet are these rows of
/// their pictures.
constexpr double SHED_FROM_LEFT = 6;
constexpr double SHED_FOOT = 410;
constexpr double BIRDHOUSE_FROM_RIGHT = 176;
constexpr double BIRDHOUSE_FOOT = 330;
constexpr double TITLE_CLEARANCE = 8;
/// The flowers behind the title's stakes rise so far above its ground.
constexpr double TITLE_FLOWERS_RISE = 40;
/// The title's fence and sunflowers stand on the ground strip's top edge (row 150 of their picture).
constexpr double TITLE_GARDEN_FOOT = 16 - 150;
/// The furrow of young plants along the front of the title's ground.
constexpr double TITLE_SPROUTS_HEIGHT = 48;
/// The kinds on the title's row: all but the last.
constexpr int TITLE_SEEDS = 8;
constexpr Seconds BUILD_AFTER = 1s;

}  // namespace

/// "Veraviro'd Odozoza": put the seed packets on the numbered stakes so that the row keeps the rules written
/// above it, then press Submit. Eight levels in 160 seconds; a right row is worth ten points a level and
/// leads on, a wrong one costs five and brings another puzzle of the same level.
class GardenerDilemma : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// One puzzle of the first level, then one with a seed planted in advance.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup GardenerDilemma::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::stretched, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level,
                                      .value = [this] { return game().preparedLevel(); },
                                      .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .score = ScoreAfterBonus::stands}},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        // The small board stands as a bed in the garden of the tutorial's paper, flowers before it.
        .tutorial = {.maxLine = 2, .scenery = "tutorial_sunlight"},
    };
}

std::vector<Scene> GardenerDilemma::scenes(Tutorial& tutorial) {
    // The old board moves away, and a second later the new one is built.
    const auto deal = [&tutorial](int level) -> Action {
        return [&tutorial, level] {
            tutorial.demo().prepare(level);
            tutorial.sceneScope().after(BUILD_AFTER, [&tutorial, level] { tutorial.demo().start(level); });
        };
    };
    const auto tryBoard = [&deal](int level) {
        return Scene{.enter = deal(level), .touchable = true, .until = Gate::success, .onFail = deal(level)};
    };
    return {tryBoard(1), tryBoard(4), {.until = Gate::playButton}};
}

// The small board stands as a bed in the garden's ground, which runs on from it to the screen's edges.
void GardenerDilemma::arrangeDemo(Tutorial& tutorial) {
    constexpr double TUFTS_RISE = 18;
    constexpr double TUFTS_HEIGHT = 40;
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.setScale(DEMO_SCALE);
    demo.setPosition({std::floor((stageRect().width - demo.width()) / 2),
                      std::floor((scaledHeight() - demo.height()) / 2 - DEMO_RISE)});
    const double wide = std::ceil(stageRect().width / DEMO_SCALE);
    const auto ground = make<Node>();
    ground->add<Shape>()->fill(Path::rect({0, Game::groundTop(), wide, Game::groundHeight()}),
                               {.color = Game::GROUND_COLOR});
    ground->add<Image>({.at = {0, Game::groundTop() - TUFTS_RISE}}, "grass")->tile({wide, TUFTS_HEIGHT});
    ground->place({.at = {0, demo.y()}, .scale = DEMO_SCALE, .touchable = false});
    // A tall screen shows a stretch of meadow below the bed, where a few garden things lie.
    if (scaledHeight() >= TALL_HEIGHT) {
        ground->add<Image>({.at = {0, Game::groundTop() + Game::groundHeight()}, .scale = 1 / DEMO_SCALE},
                           "tutorial_meadow");
    }
    // The sun warms the upper right corner from behind the band, and a watering can stands at the far end of
    // the bed's ground, right of the shelf and below the Next arrow.
    const auto glow = make<Image>("tutorial_glow");
    glow->setPosition({stageRect().width - glow->width(), 0});
    const auto can = make<Image>("tutorial_can");
    can->setScale(CAN_SCALE);
    const double groundTop = demo.y() + Game::groundTop() * DEMO_SCALE;
    const double canFoot = std::floor(groundTop + Game::groundHeight() * DEMO_SCALE * CAN_DEPTH);
    can->setPosition({stageRect().width - CAN_FROM_RIGHT, canFoot - can->height() * CAN_SCALE});
    // A shed at the left end of the bed and a birdhouse at its right end, in the margins either side of the
    // board.
    const auto shed = make<Image>("tutorial_shed");
    shed->setScale(DEMO_SCALE);
    shed->setPosition({SHED_FROM_LEFT, std::floor(groundTop - SHED_FOOT * DEMO_SCALE)});
    const auto birdhouse = make<Image>("tutorial_birdhouse");
    birdhouse->setScale(DEMO_SCALE);
    birdhouse->setPosition(
        {stageRect().width - BIRDHOUSE_FROM_RIGHT, std::floor(groundTop - BIRDHOUSE_FOOT * DEMO_SCALE)});
    // Behind the demo, in the layer that holds it.
    Node& layer = *demo.parent();
    for (const Ptr<Node>& picture : std::initializer_list<Ptr<Node>>{glow, shed, birdhouse, ground, can}) {
        picture->setTouchable(false);
        const auto found =
            std::ranges::find_if(layer.children(), [&](const auto& child) { return child.get() == &demo; });
        layer.addChildAt(picture, found - layer.children().begin());
    }
}

// The stakes stand in a strip of the garden's ground in the sun, deep in its grass, the flowers behind them.
void GardenerDilemma::arrangeTitle(Node& picture) {
    constexpr double SUNK = 14;
    /// How much of a stake may reach on behind the band, where its foot is out of sight.
    constexpr double BEHIND = 0.2;
    const Rect quarter = titleQuarter();
    const auto row = make<Node>();
    for (int seed = 0; seed < TITLE_SEEDS; ++seed) {
        const auto holder =
            row->add<SeedHolder>({.at = {(SeedHolder::SEAT_WIDTH + SeedHolder::GAP) * seed, 0}});
        holder->setEmpty(seed);
        holder->add(*make<SeedBag>(seed));
    }
    // The boards stand clear below the top edge; little of the stakes reaches on behind the band.
    const Rect own = row->localBounds();
    const double room = quarter.height - 2 * TITLE_CLEARANCE;
    const double scale =
        std::min(room / (own.height - BEHIND * own.bottom()), titleArea().width * 0.88 / own.width);
    const double feet = std::floor(quarter.bottom() - TITLE_CLEARANCE - (1 - BEHIND) * own.bottom() * scale);
    const double ground = quarter.bottom() - feet + SUNK;
    picture.add<Image>("sunlight")->setSize(quarter.size());
    picture.add<Image>("title_sky");
    picture.add<Image>({.at = {0, quarter.bottom() - ground + TITLE_GARDEN_FOOT}}, "title_garden");
    picture.add<Image>({.at = {0, quarter.bottom() - ground - TITLE_FLOWERS_RISE}}, "flower_border");
    row->place({.at = {std::floor(quarter.center().x - own.center().x * scale), feet}, .scale = scale});
    picture.addChild(row);
    picture.add<Image>({.at = {0, quarter.bottom() - ground}}, "title_ground");
    picture.add<Image>({.at = {0, quarter.bottom() - TITLE_SPROUTS_HEIGHT}}, "title_sprouts");
    picture.setTouchable(false);
}

// Each right row is worth ten points a level; the flow brings the next.
void GardenerDilemma::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    award(CORRECT_SCORE * this->level());
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<GardenerDilemma>(std::move(gameData), host);
}

}  // namespace velko::gardenerdilemma
