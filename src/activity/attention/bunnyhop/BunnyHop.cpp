#include "Game.h"
#include "Pillar.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::bunnyhop {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int INIT_TIME = 20;
constexpr int CARROT_TIME = 3;
constexpr Color BG_COLOR = 0x95D0F2;
constexpr Color FOREST_COLOR = 0x57B6E7;
constexpr Color GRASS_COLOR = 0x009AD9;

/// A picture repeated across the screen, whose tint goes on below it to the bottom.
void addBand(Node& picture, std::string_view name, double y, Color tint) {
    const auto strip = picture.add<Image>({.at = {0, y}, .tint = tint}, name);
    strip->tile({stageRect().width, strip->height()});
    const Rect below = Rect::between(strip->bounds().at(BOTTOM_LEFT), stageRect().at(BOTTOM_RIGHT));
    picture.add<Quad>({.at = below.origin()}, below.size(), tint);
}

/// As much as the bunny's feet stand below a log's top, and so as much as shows of a title's stump above the
/// band.
constexpr int FOOTING = 28;
/// The title's food and fire, larger than in play, so that they read at a glance beside the bunny.
constexpr double TITLE_FOOD_SCALE = 1.9;
constexpr double TITLE_FIRE_SCALE = 1.3;

/// A row of stumps, the bunny's among them, that stand on the band, with two gaps in it and food and a fire
/// on it, as many as fit across the screen, each with the grain and bark of a sawn top. Returns the x of the
/// bunny's.
double addLogRow(Node& row) {
    constexpr int BUNNYS = 2;
    constexpr std::array ROW{Tile::simple, Tile::simple, Tile::simple, Tile::gap,
                             Tile::food,   Tile::simple, Tile::fire,   Tile::gap,
                             Tile::food,   Tile::simple, Tile::simple, Tile::simple};
    constexpr std::array FOOD{"food_1", "food_2"};
    const int columns =
        std::min(static_cast<int>(std::ssize(ROW)), static_cast<int>(stageRect().width / TILE_SIZE));
    const double left = (stageRect().width - columns * TILE_SIZE) / 2;
    int meals = 0;
    for (int column = 0; column < columns; ++column) {
        const Tile tile = ROW[column];
        const auto log =
            row.add<Pillar>({.at = {left + (column + 0.5) * TILE_SIZE, -FOOTING}}, tile, FOOTING);
        if (tile != Tile::gap) log->add<Image>({.anchor = TOP_CENTER, .touchable = false}, "title_stump");
        if (tile == Tile::food) {
            const auto food = make<Image>(FOOD[meals++ % std::ssize(FOOD)]);
            food->setScale(TITLE_FOOD_SCALE);
            log->seat(food);
        }
        if (tile == Tile::fire) {
            const auto fire = make<Clip>("fire_1", Playback{.fps = 24});
            fire->setScale(TITLE_FIRE_SCALE);
            log->seat(fire);
        }
    }
    return left + (BUNNYS + 0.5) * TILE_SIZE;
}

/// Autumn leaves drifting in the air above the row.
void addLeaves(Node& picture, const Rect& strip) {
    struct Drift {
        Point at;      // as shares of the strip
        double angle;  // in radians
    };
    constexpr double LEAF_SCALE = 1.5;
    constexpr std::array DRIFTS{Drift{{0.1, 0.22}, -0.5}, Drift{{0.34, 0.32}, 0.7}, Drift{{0.76, 0.3}, -1}};
    Ring<Texture> leaves{textures("leaves_")};
    for (const Drift& drift : DRIFTS) {
        picture.add<Image>({.at = strip.at({drift.at.x, drift.at.y}),
                            .anchor = CENTER,
                            .scale = LEAF_SCALE,
                            .rotation = drift.angle},
                           leaves.next());
    }
}

}  // namespace

/// "Bunny Hop": hop one or two columns at a time along an endless row, clear of gaps and fire. A death or the
/// clock ends a trial, and the next goes on from the same spot.
class BunnyHop : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Leads the bunny along the lead-in: one column, over the gap, and onto the food, with the fire in view.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void onUpdateScore(const LevelResult& hop) override { award(hop.score.value()); }
    // A death costs a trial, and the row goes on where it was, with a full clock.
    void onLevelComplete(const LevelResult& /*death*/) override { endTrial(); }
    void onTimeOut() override;

    void endTrial();
};

Setup BunnyHop::setup() {
    return {
        .backdrop = {.texture = "BunnyHop_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = INIT_TIME, .trials = NO_TRIALS, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh},
        .tutorial = {.fade = 0.5s, .scenery = scaledHeight() < TALL_HEIGHT ? "shore" : "shore_tall"},
    };
}

namespace {

/// Offers one hop button, until it is pressed.
Scene tryHop(Tutorial<Game>& tutorial, int columns, Seconds fadeIn, Seconds touchableAfter = 0s) {
    Button& button = tutorial.demo().hopButton(columns);
    const auto offer = [=, &tutorial, &button] {
        button.setVisible(true);
        button.setAlpha(0);
        tutorial.sceneScope().tween(button, fadeIn).to(ALPHA, 1);
        tutorial.sceneScope().after(touchableAfter, [&tutorial] { tutorial.demo().setTouchable(true); });
    };
    return {.enter = offer, .until = Gate::action, .then = Then::nextScene, .leave = [&button] {
                button.setVisible(false);
            }};
}

}  // namespace

std::vector<Scene> BunnyHop::scenes(Tutorial& tutorial) {
    const Scene explain;
    return {
        {.enter = tutorial.start()},
        tryHop(tutorial, 1, 0.5s, 0.5s),
        explain,
        tryHop(tutorial, 2, 1s),
        explain,
        tryHop(tutorial, 2, 1s),
        explain,
        tutorial.fadeToPlayButton(),
    };
}

// The bunny waits on a row of stumps along the band, in the forest, with a carrot, a fire and a strawberry
// ahead of it, each as large as the bunny.
void BunnyHop::arrangeTitle(Node& picture) {
    const Rect top = titleQuarter();
    addBand(picture, "bg_forest1", 0, FOREST_COLOR);
    addBand(picture, "bg_grass1", top.bottom(), GRASS_COLOR);
    picture.add<Quad>({.at = top.at(BOTTOM_LEFT), .alpha = 0.3}, top.size(), BLACK);
    picture.add<Quad>({.at = {0, stageCenter().y}, .alpha = 0.5}, Size{top.width, stageCenter().y}, WHITE);
    addLeaves(picture, top);
    // The bunny stands at full size with its feet on the band, on a stump of a row that only just shows.
    const auto row = picture.add<Node>({.at = top.at(BOTTOM_LEFT)});
    const auto bunny = make<Bunny>();
    bunny->setPosition({addLogRow(*row), 0});
    row->addChild(bunny);
}

void BunnyHop::initGame() {
    Activity::initGame();
    listen(game(), FOOD_EATEN, [this] { addTime(CARROT_TIME); });
}

void BunnyHop::onTimeOut() {
    playSound(SOUND_FAIL);
    endTrial();
}

void BunnyHop::endTrial() {
    if (loseTrial()) startCountdown();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BunnyHop>(std::move(gameData), host);
}

}  // namespace velko::bunnyhop
