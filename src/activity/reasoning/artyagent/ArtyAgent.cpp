#include <functional>
#include <memory>
#include <utility>

#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::artyagent {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr const char* TITLE_PICTURE = "witch";
constexpr double TITLE_SCALE = 0.34;
constexpr double TITLE_SLOT_STEP = 210;
constexpr double TITLE_TOP = 8;
/// The copies that the tutorial's wall shows before the first deal are as large as the play's.
constexpr double COPY_SCALE = Game::BOARD_VIEW_SIZE / PhotoFrame::BOARD_SIZE;
constexpr Seconds COPIES_LEAVE = 0.5s;
/// The text band's two lines of 48, less the dashboard's room that the demo has no need of.
constexpr double DEMO_DROP = 2 * 48 - 64;
const Pauses NEXT_PICTURE{.prepareAfter = 0s, .initAfter = 1s};

/// Hangs four framed copies of the title's picture on a wall, each from the middle of its top edge, swinging:
/// the original among three forgeries.
void hangCopies(Node& wall, const std::function<Point(int)>& topOf, double scale) {
    const auto setup = loadSetup(TITLE_PICTURE);
    for (int slot = 0; slot < Game::NO_FRAMES; ++slot) {
        const auto frame = wall.add<PhotoFrame>({.scale = scale});
        frame->setPivot({PhotoFrame::BOARD_SIZE / 2, 0});
        frame->setPosition(topOf(slot));
        frame->setSetup(setup);
        frame->init(WRONG_LISTS[slot]);
        frame->swing(true);
    }
}

}  // namespace

/// "Duzi Riz Averer": find, among four framed copies, the one that matches the picture above them; three are
/// forgeries. Every pick brings the next picture, for ninety seconds.
class ArtyAgent : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the source, lets the player find the original once, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Lowers the demo so that the source hangs clear of the text band.
    void arrangeDemo(Tutorial& tutorial) override;
    /// Right or wrong, the next picture comes.
    void onLevelComplete(const LevelResult& level) override;
};

Setup ArtyAgent::setup() {
    return {
        .backdrop = {.texture = "bg_tile", .fit = Fit::tiled},
        .paper = {WHITE, "bg_tile"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .pauses = NEXT_PICTURE, .levelShown = LevelShown::withStart},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        .tutorial = {.scenery = "gallery_foot",
                     .backdrop = Backdrop{.texture = "gallery_lamps", .fit = Fit::top, .veil = std::nullopt}},
    };
}

std::vector<Scene> ArtyAgent::scenes(Tutorial& tutorial) {
    const Action again = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        tutorial.sceneScope().after(0.5s, [&demo] { demo.start(1); });
    };
    // Until the first deal, the gallery's wall shows copies where the play hangs them, which slide away as
    // the demo's come in.
    const auto copies = std::make_shared<Ptr<Node>>();
    const Action hang = [&tutorial, copies] {
        if (*copies) (*copies)->dispose();
        *copies = tutorial.gameContainer().add<Node>({.touchable = false});
        const Game& demo = tutorial.demo();
        hangCopies(
            **copies, [&demo](int slot) { return demo.position() + demo.copyTop(slot); }, COPY_SCALE);
    };
    const Action takeDown = [copies] {
        if (!*copies) return;
        const Ptr<Node> leaving = std::exchange(*copies, nullptr);
        leaving->tween(*leaving, COPIES_LEAVE).to(Y, scaledHeight()).then([leaving] { leaving->dispose(); });
    };
    return {{.enter = hang, .leave = takeDown},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = again},
            {.until = Gate::playButton}};
}

void ArtyAgent::arrangeTitle(Node& picture) {
    const double firstX = stageCenter().x - TITLE_SLOT_STEP * 1.5;
    hangCopies(
        picture,
        [firstX](int slot) {
            return Point{firstX + TITLE_SLOT_STEP * slot, TITLE_TOP};
        },
        TITLE_SCALE);
}

void ArtyAgent::arrangeDemo(Tutorial& tutorial) {
    Activity::arrangeDemo(tutorial);
    tutorial.demo().setY(DEMO_DROP);
}

void ArtyAgent::onLevelComplete(const LevelResult& /*level*/) {
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ArtyAgent>(std::move(gameData), host);
}

}  // namespace velko::artyagent
