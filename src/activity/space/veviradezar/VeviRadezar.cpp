#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::veviradezar {
namespace {

constexpr Color BG_COLOR = 0x8ABFC6;
constexpr int LEVEL_SCORE = 10;
constexpr int LAYERS_TO_LEARN = 5;
/// From the band up to where the dish stands on the title's counter, and the room above the cake.
constexpr double TITLE_COUNTER = 18;
constexpr double TITLE_TOP = 10;
/// The title's cake in the play's units, about the middle of its dish: each layer landed a little off the one
/// below and was cut, and the next one slides in above them.
struct TitleLayer {
    double x;
    double width;
};
constexpr double TITLE_DISH = 600;
constexpr std::array<TitleLayer, 2> TITLE_LAYERS{{{0, 560}, {-20, 520}}};
constexpr TitleLayer TITLE_SLIDING{130, 520};
/// What the last landing cut off the left, falling away.
constexpr TitleLayer TITLE_CUT{-318, 40};
constexpr double TITLE_CUT_DROP = 44;
constexpr double TITLE_CUT_TURN = -0.5;
constexpr Pauses AT_ONCE{.prepareAfter = 0s, .initAfter = 0s};

}  // namespace

/// "Vevi Radezar": drop each sliding cake layer onto the one below; what overhangs is cut away, until a
/// layer misses the cake altogether.
class VeviRadezar : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player land five layers, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo stands as the play does, its dish on the foot of the screen.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

// The tutorial builds its cake in the bakery too, just as the play does.
Setup VeviRadezar::setup() {
    const Backdrop bakery{.texture = "full_bg", .fit = Fit::center};
    return {
        .backdrop = bakery,
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{Label::level}, .right = DashBox{Label::score}},
        .flow = {.levelShown = LevelShown::atOnce},
        .scoring = {.playsSounds = false},
        .tutorial = {.backdrop = bakery},
    };
}

// A landed layer brings ten more, unseen, and the next layer at once; a miss ends the play.
void VeviRadezar::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (level.result != SUCCESS) return showGameOver();
    addScore(LEVEL_SCORE);
    setLevel(BaseActivity::level() + 1);
    nextBoard(AT_ONCE);
}

std::vector<Scene> VeviRadezar::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::success,
             .times = LAYERS_TO_LEARN,
             .onFail = tutorial.deal(1)},
            {.until = Gate::playButton}};
}

void VeviRadezar::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    // Until the fifth, each landed layer brings the next at once, sliding on the way the last one went.
    // The tutorial hears the landing after this does: what it makes of it shows a moment later.
    demo.listen(LEVEL_COMPLETE, [&demo](const LevelResult& level) {
        if (level.result != SUCCESS) return;
        demo.after(0s, [&demo] {
            if (demo.touchable()) demo.start(demo.level() + 1);
        });
    });
}

// The bakery's counter across the top quarter, and on it the cake of the play's own layers, as tall as the
// quarter lets it stand.
void VeviRadezar::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_bakery");
    const std::vector<std::string> layers = assets().textureNames("cake_");
    const auto cake = picture.add<Node>();
    cake->add<Cake>("dish", TITLE_DISH);
    double y = -Game::CAKE_HEIGHT;
    // The layers in the order in which the play deals them, from the second on.
    std::size_t next = 1;
    for (const TitleLayer& layer : TITLE_LAYERS) {
        cake->add<Cake>({.at = {layer.x, y}}, layers[next++ % layers.size()], layer.width);
        y -= Game::CAKE_HEIGHT;
    }
    const std::string& top = layers[(next - 1) % layers.size()];
    const auto cut =
        cake->add<Cake>({.at = {TITLE_CUT.x, y + Game::CAKE_HEIGHT + TITLE_CUT_DROP}}, top, TITLE_CUT.width);
    cut->setRotation(TITLE_CUT_TURN);
    cake->add<Cake>({.at = {TITLE_SLIDING.x, y - Game::CAKE_GAP}}, layers[next % layers.size()],
                    TITLE_SLIDING.width);

    const double stand = quarter.bottom() - TITLE_COUNTER;
    const double height = Game::CAKE_GAP + (TITLE_LAYERS.size() + 2) * Game::CAKE_HEIGHT;
    cake->place({.at = {quarter.center().x, stand}, .scale = (stand - TITLE_TOP) / height});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VeviRadezar>(std::move(gameData), host);
}

}  // namespace velko::veviradezar
