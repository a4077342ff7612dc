#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::artyagent {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr const char* TITLE_PICTURE = "witch";
constexpr double TITLE_TOP = 8;
/// The title's gilt mouldings stand this far out from each copy's board; the rope takes the foot.
constexpr double GILT = 40;
constexpr double ROPE_HEIGHT = 70;
constexpr double ROPE_SHARE = 0.14;
/// The picture lights between the copies, as wide as this share of the room between two mouldings.
constexpr double SCONCE_SHARE = 0.9;
const Pauses NEXT_PICTURE{.prepareAfter = 0s, .initAfter = 1s};
/// The tutorial's niches stand high on the wall, just under the message band.
constexpr double NICHES_TOP = 100;
/// Where the screen is tall, the picture rail and the copies' picture lights hang just under the gallery's
/// frieze.
constexpr double LIGHTS_TOP = 378;
/// Where it is short, the copies hang just under the frieze, and their picture lights stand on it.
constexpr double LOW_LIGHTS_TOP = 334;
/// Where the hook and cord of the picture to copy stand on the wall, under where that picture hangs.
constexpr Point HOOK_AT{554, 112};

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
    /// The gallery's niches, beside where the picture to copy will hang, the hook that it will hang from,
    /// and the copies' picture lights above where they will hang, behind the demo's frames.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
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
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = again},
            {.until = Gate::playButton}};
}

void ArtyAgent::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const auto niches = make<Image>("gallery_niches");
    niches->setPosition({0, NICHES_TOP});
    niches->setTouchable(false);
    demo.addChildAt(niches, 0);
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    const auto lights = make<Image>(tall ? "gallery_lights" : "gallery_lights_low");
    lights->setPosition({0, tall ? LIGHTS_TOP : LOW_LIGHTS_TOP});
    lights->setTouchable(false);
    demo.addChildAt(lights, 0);
    const auto hook = make<Image>("gallery_hook");
    hook->setPosition(HOOK_AT);
    hook->setTouchable(false);
    demo.addChildAt(hook, 0);
    demo.prepare(1);
}

// The gallery: the four copies in gilt mouldings spread across the wall, picture lights between them and the
// rope in front.
void ArtyAgent::arrangeTitle(Node& picture) {
    const auto setup = loadSetup(TITLE_PICTURE);
    const Rect quarter = titleQuarter();
    const Rect area = titleArea();
    const double rope = quarter.height * ROPE_SHARE;
    const double scale = (quarter.height - TITLE_TOP - rope) / (PhotoFrame::BOARD_SIZE + 2 * GILT);
    const double step = area.width / Game::NO_FRAMES;
    const double first = area.x + step / 2;
    const double gilt = (PhotoFrame::BOARD_SIZE + 2 * GILT) * scale;
    for (int gap = 1; gap < Game::NO_FRAMES; ++gap) {
        const auto light = picture.add<Image>(
            {.at = {first + step * (gap - 0.5), TITLE_TOP + gilt * 0.12}, .anchor = TOP_CENTER},
            "title_sconce");
        light->setScale(SCONCE_SHARE * (step - gilt) / light->texture().width());
    }
    for (int slot = 0; slot < Game::NO_FRAMES; ++slot) {
        const auto frame = picture.add<PhotoFrame>({.scale = scale});
        frame->setPivot({PhotoFrame::BOARD_SIZE / 2, 0});
        frame->setPosition({first + step * slot, TITLE_TOP + GILT * scale});
        const auto moulding = make<Image>("title_gilt");
        moulding->setPosition({-GILT, -GILT});
        frame->addChildAt(moulding, 0);
        frame->setSetup(setup);
        frame->init(WRONG_LISTS[slot]);
        frame->swing(true);
    }
    const auto barrier =
        picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_rope");
    barrier->setScale(quarter.width / barrier->texture().width(), rope / ROPE_HEIGHT);
    picture.setTouchable(false);
}

void ArtyAgent::onLevelComplete(const LevelResult& /*level*/) {
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ArtyAgent>(std::move(gameData), host);
}

}  // namespace velko::artyagent
