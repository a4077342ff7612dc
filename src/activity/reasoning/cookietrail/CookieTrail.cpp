/*
 * Configures the crystal-mining activity and draws its title picture, while the play itself runs
 * in Game and its PlayGround. setup() hands the framework the look, countdown, level flow and
 * points; scenes() scripts the tutorial; arrangeTitle() rebuilds a one-row board from the same
 * robot, crystal pictures and tile size that the play uses. makeActivity() gives a host the
 * finished activity as a BaseActivity.
 */
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::cookietrail {
namespace {

constexpr int TIME_LIMIT = 240;
constexpr Color BG_COLOR = 0x730B11;
constexpr int CORRECT_SCORE = 100;
constexpr int BONUS_SCORE = 10;
// Negative, so a failed run takes points off.
constexpr int WRONG_SCORE = -20;

}  // namespace

/// "Ruzur Ozazo": number the crystals in the order in which a robot, which only runs straight on until it
/// meets one, is to mine them; five boards under one countdown.
class CookieTrail : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the robot, lets the player mine one crystal, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup CookieTrail::setup() {
    // PlayGround bubbles UPDATE_SCORE for each mined crystal and LEVEL_COMPLETE once at the end of
    // a run, hence the separate points for a right step and for a level.
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{.pauses = Pauses{.initAfter = 1.5s}},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s}, .curtainAfter = 2s},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = BONUS_SCORE},
    };
}

std::vector<Scene> CookieTrail::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.start()},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

// The robot's row of crystals on the mine's floor, between the cart of what it has mined and a lamp.
void CookieTrail::arrangeTitle(Node& picture) {
    // Indices into the crystal pictures, one for each cell after the robot's; five of them make a
    // strip of six cells, 768 by 128 units.
    constexpr std::array CRYSTALS{2, 0, 1, 2, 0};
    constexpr int CELLS = std::ssize(CRYSTALS) + 1;
    constexpr double MARGIN = 10;
    constexpr double PROP_ROOM = 170;
    const double frame = PlayGround::FRAME_SIZE;
    const Size strip{CELLS * TILE_SIZE, TILE_SIZE};
    const Rect area = titleArea();
    const double rowHeight = titleQuarter().height - 2 * MARGIN;
    // The smaller ratio wins, so the framed row fits both ways and leaves at least PROP_ROOM on
    // either side. With an area 1124 wide, (1124 - 340) / 784 gives 1, if the height allows it.
    const double scale = std::min((area.width - 2 * PROP_ROOM) / (strip.width + 2 * frame),
                                  rowHeight / (strip.height + 2 * frame));
    const auto row = picture.add<Node>({.at = area.center() - Point{strip.width, strip.height} * (scale / 2),
                                        .scale = scale,
                                        .touchable = false});
    row->add<Image>({.at = {-frame, -frame}}, "tex_frame")
        ->nineSlice({strip.width + 2 * frame, strip.height + 2 * frame}, {frame, frame, frame, frame});
    row->add<Image>({}, "tex_ground")->tile(strip);
    row->add<Robot>({.at = Robot::footOf({0, 0})});
    const std::vector<Texture> pictures = crystalPictures();
    for (int cell = 1; cell < CELLS; ++cell) {
        // The remainder keeps the index in range when there are fewer than three pictures.
        const Texture& crystal = pictures.at(CRYSTALS[cell - 1] % pictures.size());
        row->add<Image>({.at = centerOf({cell, 0}), .anchor = CENTER}, crystal);
    }
    // What the scaled row really leaves at each end: 170 for that width of 1124, more where the
    // height set the scale.
    const double side = (area.width - (strip.width + 2 * frame) * scale) / 2;
    const Rect left{area.x, MARGIN, side, rowHeight};
    picture.add<Image>({.anchor = CENTER, .touchable = false}, "title_cart")
        ->fitInto(left.inflated(-MARGIN), 1.2);
    picture.add<Image>({.anchor = CENTER, .touchable = false}, "title_lamp")
        ->fitInto(left.translated({area.width - side, 0}), 1.2);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<CookieTrail>(std::move(gameData), host);
}

}  // namespace velko::cookietrail
