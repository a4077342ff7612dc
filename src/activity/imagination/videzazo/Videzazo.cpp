#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::videzazo {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x004080;

}  // namespace

/// "Videzazo": cover a figure exactly with the seven tangram pieces, turned by quarter turns, as many figures
/// as five minutes allow.
class Videzazo : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the square, lets the player cover it, and praises.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Videzazo::setup() {
    return {
        .backdrop = {.texture = "bg045", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .startSound = SOUND_SHUFFLE},
        .tutorial = {.backdrop = Backdrop{.texture = "bg045", .fit = Fit::tiled}},
    };
}

std::vector<Scene> Videzazo::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Videzazo::arrangeTitle(Node& picture) {
    // The figures, each in a tray of its own as in play, side by side on the desk.
    constexpr double MARGIN = 10;
    constexpr double FIGURE_SHARE = 0.72;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_desk");
    const std::vector<Texture> samples = textures("smaple_");
    if (samples.empty()) return;
    const Rect area = titleArea(MARGIN);
    const double column = std::floor(area.width / samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Rect cell = Rect{area.x + column * i, area.y, column, area.height}.inflated(-MARGIN / 2);
        const auto tray =
            picture.add<Image>({.at = cell.center(), .anchor = CENTER, .touchable = false}, "tray");
        tray->fitInto(cell, 1);
        const auto figure =
            picture.add<Image>({.at = cell.center(), .anchor = CENTER, .touchable = false}, samples[i]);
        const Rect inside = tray->bounds().inflated(-tray->bounds().height * (1 - FIGURE_SHARE) / 2);
        figure->fitInto(inside, 4);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Videzazo>(std::move(gameData), host);
}

}  // namespace velko::videzazo
