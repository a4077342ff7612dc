#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::pictureblock {
namespace {

constexpr int TIME_LIMIT = 240;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x004080;

}  // namespace

/// "Dovirod Avira": pictures broken into dominoes, put back together one after another, turning the pieces
/// that lie crosswise, while a blind hides more and more of where they belong. Four minutes.
class PictureBlock : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a broken picture, then lets the player mend it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup PictureBlock::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT}},
    };
}

std::vector<Scene> PictureBlock::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The gallery's wall edge to edge, and on it, spread evenly across the title's area and as large as the top
// quarter holds them, a painting whole, one being mended under its blind, that one's loose pieces, another
// painting whole and one under a darker blind.
void PictureBlock::arrangeTitle(Node& picture) {
    constexpr std::array PAINTINGS{"title_whole", "title_mending", "title_loose", "title_forest",
                                   "title_tumbling"};
    constexpr double MARGIN = 6;
    picture.add<Image>({.at = {0, scaledHeight() / 4.0}, .anchor = BOTTOM_LEFT, .touchable = false},
                       "screenshot");
    const Rect area = titleArea();
    const double share = area.width / PAINTINGS.size();
    for (std::size_t i = 0; i < PAINTINGS.size(); ++i) {
        const auto painting = picture.add<Image>({.anchor = CENTER, .touchable = false}, PAINTINGS[i]);
        fitInTitle(*painting, area.x + share * (static_cast<double>(i) + 0.5), MARGIN);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<PictureBlock>(std::move(gameData), host);
}

}  // namespace velko::pictureblock
