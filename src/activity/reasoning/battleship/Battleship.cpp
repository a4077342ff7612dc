#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/skeleton/Armature.h"

namespace velko::battleship {
namespace {

constexpr int SUCCESS_SCORE = 100;
constexpr int BONUS_SCORE = 10;
constexpr Color BG_COLOR = 0x55AA;
/// The computer's ship cells left when the tutorial has seen enough.
constexpr int DEMO_TARGET = 6;
constexpr Corners VEIL = Corners::vertical({BLACK, 0.75}, {BLACK, 0.5});

}  // namespace

/// "Ziri Ra Raz Avo": hide your ships on a small sea and sink the computer's hidden ones before it sinks
/// yours, one shot each in turn. One match is the whole play.
class Battleship : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the story, lets the player sink half of the computer's fleet, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup Battleship::setup() {
    return {
        .backdrop = {.fit = Fit::center, .veil = VEIL},
        .paper = {BG_COLOR},
        .dashboard = {.left =
                          DashBox{.label = Label::you, .value = [this] { return game().reported().player; }},
                      .center = std::nullopt,
                      .right = DashBox{.label = Label::ai,
                                       .value = [this] { return game().reported().computer; }}},
        .flow = {.levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.curtainAfter = 1s, .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
        // The two fields and the reach of a shot's blast fill the short screen; the tall one keeps a strip of
        // open sea above them and below.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "" : "tutorial_sea_tall"},
    };
}

std::vector<Scene> Battleship::scenes(Tutorial& tutorial) {
    const Action battle = [this, &tutorial] {
        tutorial.start()();
        tutorial.sceneScope().listen(tutorial.demo(), UPDATE_SCORE, [&tutorial] {
            if (tutorial.demo().enemyField().tilesUnderShips() == DEMO_TARGET) tutorial.signal();
        });
    };
    // Once the player has seen enough, the battle halts where it stands: no shot follows into the last scene.
    const Action ceaseFire = [&tutorial] { tutorial.demo().stop(); };
    // The first scene shows open sea round the panel, where the computer's field, its captain and the shots
    // come as the second opens.
    auto openSea =
        make<Image>(scaledHeight() < TALL_HEIGHT ? "tutorial_sea_short" : "tutorial_sea_tall_open");
    openSea->place({.at = stageRect().at(BOTTOM_CENTER), .anchor = BOTTOM_CENTER});
    return {{.scenery = openSea},
            {.enter = battle, .touchable = true, .until = Gate::signal, .onPass = ceaseFire},
            {.until = Gate::playButton}};
}

void Battleship::arrangeTitle(Node& picture) {
    constexpr int SEA_COLS = 8;
    constexpr int SEA_ROWS = 2;
    constexpr double SEA_SCALE = 0.78;
    constexpr double CHARACTER_SCALE = 0.58;
    const double seaTop = std::floor(scaledHeight() / 8.0 - SEA_ROWS * TILE_SIZE * SEA_SCALE / 2);
    const double seaLeft = (stageRect().width - SEA_COLS * TILE_SIZE * SEA_SCALE) / 2;
    const auto sea = picture.add<Node>({.at = {seaLeft, seaTop}, .scale = SEA_SCALE});
    for (int row = 0; row < SEA_ROWS; ++row) {
        for (int col = 0; col < SEA_COLS; ++col) {
            sea->add<Image>({.at = {col * TILE_SIZE, row * TILE_SIZE}}, "water_tile");
        }
    }
    const std::vector<Texture> ships = textures("ship");
    const std::array<Berth, 3> berths{Berth{{0, 0}, 4, 1}, Berth{{5, 1}, 3, 1}, Berth{{4, 0}, 2, 1}};
    for (std::size_t i = 0; i < berths.size() && i < ships.size(); ++i) {
        const Texture& picture = ships[i == 2 ? ships.size() - 1 : i];
        sea->add<Ship>(picture)->showAt(berths[i]);
    }
    sea->add<Clip>({.at = BattleField::centerOf({1, 0}), .anchor = CENTER}, "onfire", Playback{.fps = 3});
    sea->add<Clip>({.at = BattleField::centerOf({2, 1}), .anchor = CENTER, .scale = 2}, "whirl");
    const double feet = seaTop + SEA_ROWS * TILE_SIZE * SEA_SCALE + 8;
    picture.add<Armature>({.at = {seaLeft / 2, feet}, .scale = CHARACTER_SCALE}, "pirate")->play("attack");
    picture
        .add<Armature>({.at = {stageRect().width - seaLeft / 2, feet}, .scale = CHARACTER_SCALE}, "captain")
        ->play("attack");
    picture.setTouchable(false);
}

// The dashboard shows what the game counted; a shot brings no points.
void Battleship::onUpdateScore(const LevelResult& /*step*/) {
    updateDashboard();
}

// A win pays for every ship cell of the player's still afloat; a loss is worth the least a play records.
void Battleship::onLevelComplete(const LevelResult& level) {
    updateDashboard();
    const auto [player, computer] = game().reported();
    if (level.result == SUCCESS) {
        playSound(SOUND_SUCCESS);
        addScore(SUCCESS_SCORE + BONUS_SCORE * (player - computer));
    } else {
        playSound(SOUND_FAIL);
        addScore(PATIENCE_SCORE - score());
    }
    showBonusScore("+" + std::to_string(score()));
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Battleship>(std::move(gameData), host);
}

}  // namespace velko::battleship
