#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::veviradezar {
namespace {

constexpr Color BG_COLOR = 0x8ABFC6;
constexpr int LEVEL_SCORE = 10;
constexpr int LAYERS_TO_LEARN = 5;
/// From the band up to where the dishes stand on the title's counter, and the room above the tallest cake.
constexpr double TITLE_COUNTER = 14;
constexpr double TITLE_TOP = 8;
constexpr double TITLE_DISH = 360;
/// The room between two dishes, in dishes.
constexpr double TITLE_SPACING = 0.25;
constexpr double TITLE_NARROWING = 0.88;
/// The title's cakes on the counter, left to right, of which it shows as many from the middle as the counter
/// has room for: the layers each has landed, every one a little narrower
/// than the one below it, and whether a next layer slides in above.
struct TitleCake {
    int layers;
    bool sliding;
};
constexpr std::array<TitleCake, 5> TITLE_CAKES{{{2, false}, {1, false}, {2, true}, {2, false}, {1, false}}};
/// How far the sliding layer has gone past the cake, in the play's units.
constexpr double TITLE_SLIDE = 150;
/// A landed layer: how far its middle lies from the dish's, and how much of it was kept.
struct Layer {
    double x;
    double width;
};
/// The cake that the tutorial's dish shows with its first message, bottom to top.
constexpr std::array<Layer, 5> DEMO_CAKE{{{0, 512}, {-14, 484}, {10, 460}, {-6, 440}, {8, 420}}};
constexpr Seconds DEMO_CAKE_FADE = 0.5s;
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
    // While the first message shows, the dish holds the kind of cake it asks for, each layer landed a little
    // off the one below; it fades away before the first layer slides in.
    const auto tall = std::make_shared<Ptr<Node>>();
    const Action show = [&tutorial, tall] {
        if (*tall) (*tall)->dispose();
        const Game& demo = tutorial.demo();
        *tall = tutorial.gameContainer().add<Node>({.at = demo.position(), .touchable = false});
        const std::vector<std::string> layers = assets().textureNames("cake_");
        const Cake& dish = demo.bottom();
        double y = dish.y() - Game::CAKE_HEIGHT;
        for (std::size_t k = 0; k < DEMO_CAKE.size(); ++k) {
            (*tall)->add<Cake>({.at = {dish.x() + DEMO_CAKE[k].x, y}}, layers[(k + 1) % layers.size()],
                               DEMO_CAKE[k].width);
            y -= Game::CAKE_HEIGHT;
        }
    };
    const Action hide = [tall] {
        if (!*tall) return;
        const Ptr<Node> leaving = std::exchange(*tall, nullptr);
        leaving->tween(*leaving, DEMO_CAKE_FADE).to(ALPHA, 0).then([leaving] { leaving->dispose(); });
    };
    return {{.enter = show, .leave = hide},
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

// The bakery's counter across the top quarter, and on it three cakes of the play's own layers, the middle one
// as tall as the quarter lets it stand, with its next layer sliding in.
void VeviRadezar::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_bakery");
    const std::vector<std::string> layers = assets().textureNames("cake_");
    int tallest = 0;
    for (const TitleCake& cake : TITLE_CAKES)
        tallest = std::max(tallest, cake.layers + (cake.sliding ? 1 : 0));
    const double stand = quarter.bottom() - TITLE_COUNTER;
    const Rect area = titleArea();
    const double scale = (stand - TITLE_TOP) / (Game::CAKE_GAP + (tallest + 1) * Game::CAKE_HEIGHT);
    const std::size_t count = std::clamp<std::size_t>(
        static_cast<std::size_t>(area.width / (TITLE_DISH * scale * (1 + TITLE_SPACING))), 1,
        TITLE_CAKES.size());
    const std::span<const TitleCake> shown{TITLE_CAKES.begin() + (TITLE_CAKES.size() - count) / 2, count};
    std::size_t next = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const double x = area.x + area.width * (2 * i + 1) / (2 * shown.size());
        const auto cake = picture.add<Node>({.at = {x, stand}, .scale = scale});
        cake->add<Cake>("dish", TITLE_DISH);
        double width = TITLE_DISH;
        double y = -Game::CAKE_HEIGHT;
        for (int layer = 0; layer < shown[i].layers; ++layer) {
            width = std::trunc(width * TITLE_NARROWING);
            cake->add<Cake>({.at = {0, y}}, layers[next++ % layers.size()], width);
            y -= Game::CAKE_HEIGHT;
        }
        if (shown[i].sliding) {
            cake->add<Cake>({.at = {TITLE_SLIDE, y - Game::CAKE_GAP}}, layers[next++ % layers.size()], width);
        }
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VeviRadezar>(std::move(gameData), host);
}

}  // namespace velko::veviradezar
