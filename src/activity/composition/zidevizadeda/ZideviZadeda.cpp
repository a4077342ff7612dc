#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/Backdrop.h"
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

// The tutorial shows the museum too.
Setup ZideviZadeda::setup() {
    const Backdrop museum{.fit = Fit::top, .scale = 2, .veil = std::nullopt};
    return {
        .backdrop = museum,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{}},
        .tutorial = {.backdrop = museum},
    };
}

std::vector<Scene> ZideviZadeda::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

// A gallery wall above the band: the middle painting has a hole, the others hang whole.
void ZideviZadeda::arrangeTitle(Node& picture) {
    constexpr int FRAMES = 5;
    constexpr double MARGIN = 12;
    const std::vector<Texture> photos = rng().shuffled(textures("photo_"));
    const Rect area = titleArea(MARGIN);
    const double slot = std::floor(std::min(area.height * 1.4, area.width / FRAMES));
    for (int i = 0; i < FRAMES; ++i) {
        const int side = i - FRAMES / 2;
        const auto frame =
            picture.add<PhotoFrame>(photos.at((i + FRAMES / 2 + 1) % FRAMES % photos.size()), i);
        if (side == 0) frame->updateMask(rng().below(MASK_COUNT));
        frame->fitInto(Rect{area.center().x + side * slot - slot / 2, area.y, slot, area.height});
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZideviZadeda>(std::move(gameData), host);
}

}  // namespace velko::zidevizadeda
