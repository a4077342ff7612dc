#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::darozuvari {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x9E9313;
constexpr std::string_view TITLE_PICTURE = "bug_jigsaw_06";
constexpr Cell TITLE_BUG{2, 1};

}  // namespace

/// "Zor Adaradi": fill in a picture round a ladybug until it cannot move, on as many boards as three minutes
/// allow.
class DaroZuvAri : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the board, lets the player lay three pieces, and sends them to play.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DaroZuvAri::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::moves, .value = [this] { return game().moves(); }}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> DaroZuvAri::scenes(Tutorial& tutorial) {
    // The bug cannot be caught in fewer than three steps, so the third always comes first.
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::anyStep, .times = 3},
            {.until = Gate::playButton}};
}

// The border of a board on the lawn at the play's own size, centred across the screen with its middle on the
// line halfway down the top half, the bug sitting in its open middle; the inner pieces are not shown. A
// flower bed stands on the lawn at each side of the board, whole above the band, the left one's bare corner
// under the back control, and where the screen is tall a border of flowers along its foot.
void DaroZuvAri::arrangeTitle(Node& picture) {
    constexpr double ROOM = 12;
    constexpr double TITLE_BED_HEIGHT = 156;
    constexpr double TITLE_BORDER = 52;
    const Cut& cut = cutOf(1);
    const auto lawn = picture.add<Node>(Placement{.touchable = false});
    lawn->add<Image>("lawn_title");
    lawn->setClipRect(titleQuarter());
    const Ptr<Image> source = picture.add<Image>({.visible = false}, std::string{TITLE_PICTURE});
    const Point corner{std::floor((stageRect().width - SOURCE_SIZE.width) / 2),
                       std::floor((scaledHeight() * 0.5 - SOURCE_SIZE.height) / 2)};
    const double trayLeft = corner.x - TRAY_LIP;
    const double trayRight = corner.x + SOURCE_SIZE.width + TRAY_LIP;
    const double clearTop = titleQuarter().bottom() - ROOM;
    // Where the screen is tall, a border of flowers runs along the foot of each bed.
    const bool border = clearTop - TITLE_BORDER - ROOM >= TITLE_BED_HEIGHT;
    const double bedsFoot = border ? clearTop - TITLE_BORDER : clearTop;
    lawn->add<Image>("title_bed_left")->fitInto(Rect::between({ROOM, ROOM}, {trayLeft - ROOM, bedsFoot}));
    lawn->add<Image>("title_bed_right")
        ->fitInto(Rect::between({trayRight + ROOM, ROOM}, {stageRect().width - ROOM, bedsFoot}));
    if (border) {
        lawn->add<Image>("title_border_left")
            ->fitInto(Rect::between({ROOM, bedsFoot}, {trayLeft - ROOM, clearTop}));
        lawn->add<Image>("title_border_right")
            ->fitInto(Rect::between({trayRight + ROOM, bedsFoot}, {stageRect().width - ROOM, clearTop}));
    }
    const Ptr<Node> frame = picture.add<Node>(Placement{.at = corner, .touchable = false});
    frame->add<Image>({.at = {-TRAY_LIP, -TRAY_LIP}}, "tray");
    const Board board{cut.cols, cut.rows};
    for (const PieceBorders& borders : calculatePieceBorders(cut.cols, cut.rows, cut.pieceSize(), rng())) {
        if (board.isBorder(borders.cell)) {
            frame->add<JigsawPiece>({.at = borders.sourceRect().origin()}, source->texture(), borders);
        }
    }
    frame->add<Bug>({.at = Point{TITLE_BUG.col + 0.5, TITLE_BUG.row + 0.5} * cut.pieceSize().width});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DaroZuvAri>(std::move(gameData), host);
}

}  // namespace velko::darozuvari
