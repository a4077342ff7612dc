#include "Game.h"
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
    };
}

std::vector<Scene> Videzazo::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Videzazo::arrangeTitle(Node& picture) {
    const std::vector<Texture> samples = textures("smaple_");
    if (samples.empty()) return;
    const double column = std::floor(1280.0 / samples.size());
    const double bottom = std::floor(scaledHeight() / 4.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        picture.add<Image>({.at = {column * (i + 0.5), bottom}, .anchor = BOTTOM_CENTER}, samples[i]);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Videzazo>(std::move(gameData), host);
}

}  // namespace velko::videzazo
