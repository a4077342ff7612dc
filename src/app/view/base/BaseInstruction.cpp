/*
 * Runs a tutorial as a series of scenes over a live demo. build() lays out the layers, asks for
 * the scenes and listens to the demo; play() opens scene 1. From there playScene() sets how many
 * events are awaited, the listeners pass what the demo does to count(), and when the count reaches
 * zero proceed() shows the next arrow or moves on by itself. closeScene() ends a scene before
 * another begins. While the awaited count is 0, events from the demo change nothing.
 */
#include "app/view/base/BaseInstruction.h"

#include "engine/audio/Audio.h"
#include "engine/display/Clip.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double CLOSE_SIZE = 64;
constexpr double TEXT_PADDING = 48;  // the height of one line of the band
constexpr double TEXT_X = 72;
constexpr double TEXT_WIDTH = 1200;
constexpr double CENTRED_TEXT_MARGIN = 48;
constexpr double BG_OPACITY = 0.8;
constexpr Seconds ANIM_TIME = 0.5s;
/// As long as the screen waits before it slides away.
constexpr Seconds BAND_FADE = 0.1s;
constexpr Size ARROW_SIZE{64, 128};
constexpr Seconds BLINK_ON = 1s;
constexpr Seconds BLINK_OFF = 0.3s;
constexpr double PLAY_FPS = 24;

Ptr<Node> makeArrowFace(const Texture& picture, bool blinks) {
    auto face = make<Node>();
    face->add<Quad>({.alpha = 0.5}, ARROW_SIZE, BLACK);
    Node& icon = *face->add<Image>({.at = Rect{{}, ARROW_SIZE}.center(), .anchor = CENTER}, picture);
    if (blinks) {
        const auto toggle = [&icon] { icon.setVisible(!icon.visible()); };
        // Two toggles a round bring the icon back to visible: shown for 1 s, hidden for 0.3 s.
        icon.timeline().wait(BLINK_ON).call(toggle).wait(BLINK_OFF).call(toggle).repeat();
    }
    return face;
}

}  // namespace

void BaseInstruction::build() {
    const double bandHeight = TEXT_PADDING * _layout.maxLine;
    const double bandY = _layout.band == InstructionLayout::Band::top ? 0 : scaledHeight() - bandHeight;
    const Rect band{0, bandY, stageRect().width, bandHeight};

    // A demo may reach beyond the screen, which must not show while the screen slides.
    setClipRect(stageRect());
    addChild(makePaper(_paper));
    if (_layout.backdrop) addChild(makeBackdrop(*_layout.backdrop));
    if (const std::string& scenery = _layout.scenery; !scenery.empty()) {
        add<Image>({.at = stageRect().at(BOTTOM_CENTER), .anchor = BOTTOM_CENTER, .touchable = false},
                   scenery);
    }
    _gameContainer = add<Node>();
    _demo = makeDemo();
    _demo->setTouchable(false);
    _gameContainer->addChild(_demo);
    addMessages(band);
    addButtons(band);
    // The demo, the arrows and the play button exist by now, so the set-up and the scenes can
    // reach them. Listening starts only at the end, so events sent while the demo is arranged are
    // not counted.
    arrangeDemo();

    _scenes = scenes();
    if (_scenes.size() != _texts.size())
        throw DataError("the tutorial needs one message for each of its scenes");
    for (const Scene& scene : _scenes) {
        // Two scenes may share one picture.
        if (!scene.scenery || scene.scenery->parent()) continue;
        scene.scenery->setTouchable(false);
        scene.scenery->setVisible(false);
        _gameContainer->addChildAt(scene.scenery, 0);
    }
    // The first scene's picture is there as the screen comes in, before its message.
    if (!_scenes.empty() && _scenes.front().scenery) _scenes.front().scenery->setVisible(true);
    listenToDemo();
}

void BaseInstruction::addMessages(const Rect& band) {
    _band = add<Node>({.at = band.origin(), .touchable = false});
    _band->add<Quad>({.alpha = BG_OPACITY}, band.size(), BLACK);
    const double left = _layout.centred ? CENTRED_TEXT_MARGIN : TEXT_X;
    const double width = _layout.centred ? band.width - 2 * CENTRED_TEXT_MARGIN : TEXT_WIDTH;
    const TextStyle style{.size = 36,
                          .color = WHITE,
                          .box = {width, band.height},
                          .align = _layout.centred ? CENTER : CENTER_LEFT};
    // The messages lie on one another at the same spot, all transparent; playScene() fades in the
    // one with its number.
    for (const std::string& message : GameFolder::current().messages()) {
        _texts.push_back(_band->add<Text>({.at = {left, 0}, .alpha = 0}, message, style));
    }
}

void BaseInstruction::addButtons(const Rect& band) {
    const Rect stage = stageRect();
    _prev = add<Button>({.at = stage.at(CENTER_LEFT), .anchor = CENTER_LEFT, .visible = false},
                        makeArrowFace(appTexture("icon_prev"), false));
    _next = add<Button>({.at = stage.at(CENTER_RIGHT), .anchor = CENTER_RIGHT, .visible = false},
                        makeArrowFace(appTexture("icon_next"), true));
    _quit = add<Button>({.at = {0, (band.height - CLOSE_SIZE) / 2}}, appTexture("icon_quit"));
    // With the band at the bottom, the white icon stands on the demo's own scenery, however pale.
    if (_layout.band == InstructionLayout::Band::bottom) _quit->setFilter(Filter::dropShadow({2, 2}, 4, 0.6));
    _submit = add<Button>({.at = stageCenter(), .anchor = CENTER, .visible = false},
                          make<Clip>(appTextures("play_"), Playback{.fps = PLAY_FPS}));
    _submit->setFilter(Filter::dropShadow());

    listen(*_prev, TRIGGERED, [this] { navigate(-1); });
    listen(*_next, TRIGGERED, [this] { navigate(+1); });
    answerWith(*_quit, SUBMIT);
    answerWith(*_submit, SUBMIT);
}

void BaseInstruction::listenToDemo() {
    listen(*_demo, INSTRUCTION_ACTION, [this] { count(Gate::action); });
    listen(*_demo, UPDATE_SCORE, [this](const LevelResult& step) {
        // The awaited count is tested first, since current() throws before any scene has begun. A
        // step counts as right only for a scene that asks for it; otherwise it counts as anyStep,
        // so a wrong one leaves a rightStep count as it was.
        const bool wantsRight = _awaited > 0 && current().until == Gate::rightStep;
        count(wantsRight && step.result == SUCCESS ? Gate::rightStep : Gate::anyStep);
    });
    listen(*_demo, LEVEL_COMPLETE, [this](const LevelResult& level) {
        if (level.result == SUCCESS) return count(Gate::success);
        // A failure neither lowers nor resets the count; onFail can call restartCount() for that.
        // Touches go back to the scene's setting before onFail runs, so it may still change them.
        if (_awaited == 0 || !current().onFail) return;
        _demo->setTouchable(current().touchable);
        current().onFail();
    });
}

Scene BaseInstruction::practice(int rightSteps) {
    return {.touchable = true,
            .until = Gate::rightStep,
            .times = rightSteps,
            .onPass = [this] { _demo->stop(); },
            .then = Then::nextScene};
}

Scene BaseInstruction::fadeToPlayButton(Seconds fade) {
    return {.enter = [this, fade] { tween(*_submit, fade).from(ALPHA, 0); }, .until = Gate::playButton};
}

void BaseInstruction::play() {
    playScene(1);
}

void BaseInstruction::stop() {
    // With the count at 0, late events from the demo are ignored. Cancelling the scope drops a
    // message still fading in and a pending move to the next scene.
    _awaited = 0;
    _sceneScope.cancel();
    _gameContainer->visit([](Node& node) { node.cancel(); });
    audio().stopAll();
    // The band is gone before the screen slides away, so that it is not seen to sweep across the play.
    tween(*_band, BAND_FADE).to(ALPHA, 0);
    tween(*_quit, BAND_FADE).to(ALPHA, 0);
}

void BaseInstruction::playScene(int number) {
    _scene = number;
    const Scene& scene = current();
    _awaited = scene.times;
    _demo->setTouchable(scene.touchable);
    _submit->setVisible(scene.until == Gate::playButton);
    if (scene.scenery) scene.scenery->setVisible(true);
    playSound(GameFolder::current().voiceKey(number), {.type = SoundType::voice});
    // The end of the fade counts only for a messageShown gate; for other gates it does no more
    // than bring the previous arrow, where the scene has one.
    _sceneScope.tween(*_texts[number - 1], scene.fade.value_or(_layout.fade)).to(ALPHA, 1).then([this] {
        _prev->setVisible(current().previousArrow);
        count(Gate::messageShown);
    });
    if (scene.enter) scene.enter();
}

void BaseInstruction::closeScene() {
    _awaited = 0;
    _sceneScope.cancel();
    stopSound(GameFolder::current().voiceKey(_scene));
    for (const auto& button : {_prev, _next, _submit}) button->setVisible(false);
    // This fade stays out of the scene's scope, which the next closeScene() cancels: moving on
    // again within 0.5 s would leave the old message half faded.
    tween(*_texts[_scene - 1], ANIM_TIME).to(ALPHA, 0);
    if (current().scenery) current().scenery->setVisible(false);
    if (current().leave) current().leave();
}

void BaseInstruction::navigate(int step) {
    // Closing comes first, as it works on the scene that _scene still names. The first scene must
    // not offer the previous arrow, nor the last one lead on, because current() throws outside the
    // list.
    closeScene();
    playScene(_scene + step);
}

void BaseInstruction::count(Gate happened) {
    if (_awaited == 0 || current().until != happened) return;
    --_awaited;
    // With practice(3) the count goes from 3 to 2, 1 and 0, so only the third right step gets past
    // here; a fourth is dropped by the test above.
    if (_awaited > 0) return;
    const Scene& scene = current();
    if (happened != Gate::messageShown) _demo->setTouchable(false);
    if (scene.onPass) scene.onPass();
    // Never at once: the demo is still in the middle of sending its event.
    _sceneScope.after(scene.pause, [this, &scene] { proceed(scene.then); });
}

void BaseInstruction::proceed(Then then) {
    switch (then) {
        case Then::nextArrow: return _next->setVisible(true);
        case Then::nextScene: return navigate(+1);
    }
}

}  // namespace velko
