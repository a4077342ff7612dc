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

void PictureBlock::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = {0, scaledHeight() / 4.0}, .anchor = BOTTOM_LEFT}, "screenshot");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<PictureBlock>(std::move(gameData), host);
}

}  // namespace velko::pictureblock
