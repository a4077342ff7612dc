#include <cmath>
#include <numbers>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::tilemaster {
namespace {

constexpr int TIME_LIMIT = 150;
constexpr int CORRECT_SCORE = 4;
constexpr int WRONG_SCORE = 1;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x005C7D;
/// Triples that the tutorial's player clears before going on.
constexpr int DEMO_TRIPLES = 3;
constexpr double MAX_SPIN = 0.05;
/// Where the first scene's open sea begins, below the band of messages, on a short screen and a tall one.
constexpr double OPEN_SEA_TOP = 110;
constexpr double TALL_OPEN_SEA_TOP = 140;
/// The short screen's sea is a little smaller, so that its paper still shows as widely.
constexpr double SHORT_OPEN_SEA_SCALE = 0.92;

/// A parasol of the title, spinning in its cell by its own angle a frame.
class Umbrella : public Node {
public:
    static constexpr double CELL = 128;

    Umbrella(Texture picture, double angle) : _picture(std::move(picture)), _angle(angle) {}

private:
    void build() override {
        add<Quad>({.alpha = 0}, Size{CELL, CELL});
        const Point middle{CELL / 2, CELL / 2};
        const auto glow = add<Image>({.at = middle, .anchor = CENTER, .visible = false}, "glow");
        const auto picture = add<Image>({.at = middle, .anchor = CENTER}, _picture);
        if (_angle == 0) return;
        eachFrame([glow = glow.get(), picture = picture.get(), angle = _angle] {
            glow->setRotation(glow->rotation() + angle);
            picture->setRotation(picture->rotation() + angle);
        });
    }

    Texture _picture;
    double _angle;
};

}  // namespace

/// "Zazid Idezurur": parasols of a few closely alike kinds rise and crowd under the top of the screen; pick
/// them three of a kind until none is left, level after level, for two and a half minutes.
class TileMaster : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player clear three triples of the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup TileMaster::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = {}},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
        // The paper is the sea, and the sand runs along the foot of the screen, below where the parasols
        // crowd.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_shore_short" : "tutorial_shore"},
    };
}

std::vector<Scene> TileMaster::scenes(Tutorial& tutorial) {
    const auto prepareAgain = [&tutorial] {
        tutorial.demo().clearGame();
        tutorial.demo().prepare(1);
    };
    // The first scene shows the open sea where the parasols come to rest once they rise, at once, as the
    // second opens.
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    auto openSea = make<Image>(tall ? "tutorial_open_sea_tall" : "tutorial_open_sea");
    openSea->place({.at = {stageRect().width / 2, tall ? TALL_OPEN_SEA_TOP : OPEN_SEA_TOP},
                    .anchor = TOP_CENTER,
                    .scale = tall ? 1 : SHORT_OPEN_SEA_SCALE});
    return {{.enter = prepareAgain, .scenery = openSea},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::rightStep, .times = DEMO_TRIPLES},
            {.until = Gate::playButton}};
}

// Over a gradient, a grid of spinning parasols covers the top half of the screen, cell by cell, their kinds
// in turn.
void TileMaster::arrangeTitle(Node& picture) {
    constexpr int COLS = 10;
    picture.add<Quad>(stageRect().size(), Corners{{0x8CC6EC}, {0xFEC553}, {0x273691}, {0xF384AC}});
    const std::vector<Texture> umbrellas = textures("umbrella_");
    const int rows = static_cast<int>(std::round(scaledHeight() / 2 / Umbrella::CELL));
    for (int i = 0; i < COLS * rows; ++i) {
        const Point corner{Umbrella::CELL * (i % COLS), Umbrella::CELL * (i / COLS)};
        picture.add<Umbrella>({.at = corner}, umbrellas.at(i % umbrellas.size()), rng().uniform(0, MAX_SPIN));
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<TileMaster>(std::move(gameData), host);
}

}  // namespace velko::tilemaster
