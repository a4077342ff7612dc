#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zidevizadeda {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0xFF473E;

}  // namespace

/// "Zidevi Zadeda": mend the paintings that customers bring to the museum, one piece each, as many as two
/// minutes allow. Each painting mended brings one piece more to choose from.
class ZideviZadeda : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the desk, lets the player mend one painting, and starts.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZideviZadeda::setup() {
    return {
        .backdrop = {.fit = Fit::top, .scale = 2, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{}},
    };
}

std::vector<Scene> ZideviZadeda::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

void ZideviZadeda::arrangeTitle(Node& picture) {
    const std::vector<Texture> photos = rng().shuffled(textures("photo_"));
    const auto frame = picture.add<PhotoFrame>(photos.front(), 0);
    frame->setX(std::floor((1280 - frame->width()) / 2));
    frame->updateMask(rng().below(MASK_COUNT));
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZideviZadeda>(std::move(gameData), host);
}

}  // namespace velko::zidevizadeda
