#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zidozadudavire {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int NO_TRIALS = 3;
constexpr Color BG_COLOR = 0x57B6E7;
constexpr int POINTS_PER_TILE = 10;
constexpr int FALL_COST = 10;
constexpr int SAFE_CROSSINGS = 3;
/// From a fall to the fresh scene's first press.
constexpr Pauses AFTER_A_FALL{.prepareAfter = 0s, .initAfter = 1s};

constexpr double CLOUD_STEP_X = 128;
constexpr double CLOUD_STEP_Y = 64;
/// The title's ladder, longer than the play allows, and the acrobat on it at half his size.
constexpr double TITLE_LADDER = 512;
constexpr double TITLE_HERO_SCALE = 0.5;
/// The row of the town's picture that lies on the title's foot: its near roofs, tanks and aerials show above.
constexpr double TITLE_SKY_FOOT = 730;
/// Where the clouds drift on the title, in parts of its width and height.
constexpr std::array<Point, 2> TITLE_CLOUDS{{{0.3, 0.3}, {0.78, 0.22}}};
constexpr double TITLE_CLOUD_SCALE = 0.6;
/// Two flocks of birds in the title's sky, where the clouds leave it open, and their size for the quarter's
/// height.
constexpr std::array<Point, 2> TITLE_BIRDS{{{0.58, 0.2}, {0.93, 0.36}}};
constexpr double TITLE_BIRDS_SCALE = 0.0036;

/// Drifts across the sky at a speed of its own, and comes back in on the other side.
class Cloud : public Image {
public:
    Cloud(Texture texture, int speed) : Image(std::move(texture)), _speed(speed) {}

private:
    void build() override {
        setAnchor(CENTER);
        eachFrame([this] { drift(); });
    }
    void drift() {
        const double half = size().width / 2;
        const double right = stageRect().width + half;
        if (_speed > 0 && x() > right) setX(-half);
        if (_speed < 0 && x() < -half) setX(right);
        setX(x() + _speed);
    }

    int _speed;  ///< units a frame, to the right
};

/// The sky's clouds in a slant down from the upper left, each drifting at a speed of its own, every other one
/// leftwards.
void addClouds(Node& sky, const std::vector<Texture>& clouds) {
    for (std::size_t k = 0; k < clouds.size(); ++k) {
        const int speed = 1 + static_cast<int>(std::ceil(rng().uniform() * 2));
        const double step = static_cast<double>(k + 2);
        sky.add<Cloud>({.at = {CLOUD_STEP_X * step, CLOUD_STEP_Y * step}}, clouds[k],
                       k % 2 == 0 ? speed : -speed);
    }
}

}  // namespace

/// "Dede Vudovuz": an acrobat crosses from roof to roof on a ladder that grows while the finger is down, as
/// far as he can in five minutes and three falls.
class ZidozAduDavire : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Three safe crossings in a row let the player go on.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo crosses the roofs under the play's drifting clouds.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ZidozAduDavire::setup() {
    return {
        .backdrop = {.texture = "ZidozAduDavire_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::time}, .center = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .trials = NO_TRIALS, .levelShown = LevelShown::atOnce},
        .scoring = {.playsSounds = false},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "ZidozAduDavire_tutorial_sky_short"
                                                             : "ZidozAduDavire_tutorial_sky"},
    };
}

std::vector<Scene> ZidozAduDavire::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = SAFE_CROSSINGS,
             .onFail =
                 [&tutorial] {
                     tutorial.restartCount();
                     tutorial.deal()();
                 }},
            {.until = Gate::playButton}};
}

void ZidozAduDavire::arrangeDemo(Tutorial& tutorial) {
    // The clouds drift a little lower than in the play, so that none passes under the message band.
    constexpr double CLOUDS_DROP = 48;
    const auto sky = make<Node>();
    sky->setY(CLOUDS_DROP);
    sky->setTouchable(false);
    addClouds(*sky, textures("cloud_"));
    tutorial.gameContainer().addChildAt(sky, 0);
    tutorial.demo().prepare(1);
}

// Three buildings of the play's town a tile above the band, under its sky at dawn: the first has laid its
// ladder down towards the second, and a second later the acrobat stands on it.
void ZidozAduDavire::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.setTouchable(false);
    const auto sky = picture.add<Node>();
    sky->add<Image>({.at = {quarter.center().x, quarter.bottom() - TITLE_SKY_FOOT}, .anchor = TOP_CENTER},
                    "title_sky");
    const std::vector<Texture> clouds = textures("cloud_");
    for (std::size_t k = 0; k < TITLE_CLOUDS.size() && k < clouds.size(); ++k) {
        sky->add<Image>({.at = {quarter.width * TITLE_CLOUDS[k].x, quarter.height * TITLE_CLOUDS[k].y},
                         .anchor = CENTER,
                         .scale = TITLE_CLOUD_SCALE},
                        clouds[k]);
    }
    for (const Point at : TITLE_BIRDS) {
        sky->add<Image>({.at = {quarter.width * at.x, quarter.height * at.y},
                         .anchor = CENTER,
                         .scale = quarter.height * TITLE_BIRDS_SCALE},
                        "birds");
    }
    sky->setClipRect(quarter);

    const double top = std::floor(scaledHeight() / 4) - Game::TILE_SIZE;
    const auto building = [&picture, top](double x, int type, int cols) -> Bridge& {
        Bridge& bridge = *picture.add<Bridge>({.at = {x, top}});
        bridge.init(type, 4, cols);
        return bridge;
    };
    building(256, 0, 2).layLadder(TITLE_LADDER);
    building(768, 1, 1);
    building(1024, 2, 2);
    picture.after(Bridge::LOWER_TIME, [&picture, top] {
        picture.add<Hero>({.at = {640, top}, .scale = TITLE_HERO_SCALE})->idle();
    });
}

void ZidozAduDavire::initGame() {
    Activity::initGame();
    addClouds(bgContainer(), textures("cloud_"));
}

// A safe crossing pays for every whole tile of the ladder, and counts toward the level; one that lands after
// the end of the play brings only its points.
void ZidozAduDavire::onUpdateScore(const LevelResult& step) {
    const int points = POINTS_PER_TILE * (step.score.value_or(0) / static_cast<int>(Game::TILE_SIZE));
    award(points);
    raiseLevel();
}

// A fall costs points and a trial, and the next scene takes a press a second later; the level goes back to 1
// at once, and shows so with that scene.
void ZidozAduDavire::onLevelComplete(const LevelResult& level) {
    addScore(-FALL_COST);
    if (level.late || !loseTrial()) return;
    setLevel(1, Shown::later);
    nextBoard(AFTER_A_FALL);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZidozAduDavire>(std::move(gameData), host);
}

}  // namespace velko::zidozadudavire
