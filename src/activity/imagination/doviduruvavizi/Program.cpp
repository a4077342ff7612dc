/*
 * Builds the panel of direction cards and reads the player's programme from it. Taps change the
 * headings held by the cards, Go and Restart go out as events, and the owner fetches the headings
 * and has each card faded as it is carried out. Cards are reused between boards, so init resets
 * whatever the last run left on them.
 */
#include "Program.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::doviduruvavizi {
namespace {

constexpr int COLS = 4;
// Four cards of 80 with this padding fill the panel's width, 20 + 4 * 100 = 420, and three rows
// fill the frame's height of 320.
constexpr double PADDING = 20;
constexpr Size FRAME_SIZE{Program::WIDTH, 320};
constexpr Borders FRAME_BORDERS{6, 6, 6, 6};
constexpr double BUTTONS_Y = 340;
constexpr Seconds MOVE_TIME = 0.5s;

constexpr Color UP_COLOR = 0xF0553F;
constexpr Color RIGHT_COLOR = 0x869FC4;
constexpr Color DOWN_COLOR = 0xC4C118;
constexpr Color LEFT_COLOR = 0xD4A619;
// Indexed by the heading's number, so the order has to follow Heading: up, right, down, left.
constexpr std::array COLORS{UP_COLOR, RIGHT_COLOR, DOWN_COLOR, LEFT_COLOR};

}  // namespace

void Sign::build() {
    _bg = add<Image>("sign_bg");
    _arrow = add<Image>({.at = {SIZE / 2, SIZE / 2}, .anchor = CENTER}, "sign_arrow");
    _order = add<Text>({}, "0", TextStyle{.font = Font::score, .size = 28, .color = WHITE, .box = {42, 42}});
    // Comes last because it tints and turns the two images made above.
    setHeading(Heading::up);
}

void Sign::setHeading(Heading heading) {
    _heading = heading;
    _bg->setTint(COLORS.at(static_cast<int>(heading)));
    _arrow->setRotation(static_cast<int>(heading) * PI / 2);
}

void Program::build() {
    add<Image>("frame_bump")->nineSlice(FRAME_SIZE, FRAME_BORDERS);
    _cards = add<Node>();
    _btnPlay = addButton({0, BUTTONS_Y}, "출발");
    _btnReplay = addButton({_btnPlay->width() + PADDING, BUTTONS_Y}, "재시작");

    listen(*_btnPlay, TRIGGERED, [this] {
        playSound(SOUND_SELECT);
        // Disabled before the event goes out, so one deal of cards starts one run; init enables it
        // again.
        setPlayEnabled(false);
        emit(PLAY);
    });
    listen(*_btnReplay, TRIGGERED, [this] {
        playSound(SOUND_SELECT);
        setTouchable(false);
        emit(REPLAY);
    });
}

Ptr<Button> Program::addButton(Point at, std::string label) {
    auto face = make<Image>("button_bg");
    const Size size = face->localBounds().size();
    face->add<Text>(std::move(label), TextStyle{.size = 48, .color = BLACK, .box = size});
    return add<Button>({.at = at}, face);
}

void Program::setPlayEnabled(bool enabled) {
    _btnPlay->setEnabled(enabled);
    _btnPlay->setColorMode(enabled ? ColorMode{} : ColorMode::grey());
}

void Program::init(int noInstructions) {
    _cards->removeChildren();
    for (int i = 0; i < noInstructions; ++i) {
        if (i == std::ssize(_signs)) {
            Sign& sign = *_signs.emplace_back(make<Sign>());
            // Attached when the card is made and not when it is reused, or one tap would turn it
            // several times. The reference is to the card itself, so it holds when the list grows.
            listen(sign, TOUCH_ENDED, [&sign] {
                playSound(SOUND_SELECT);
                sign.setHeading(nextHeading(sign.heading()));
            });
        }
        Sign& sign = *_signs[i];
        // Ends a fade that may still be running, which would otherwise work against the alpha set
        // below.
        sign.killTweens();
        // Card index 5, for example, falls in column 1 of row 1, at (120, 120).
        sign.place({.at = {PADDING + (Sign::SIZE + PADDING) * (i % COLS),
                           PADDING + (Sign::SIZE + PADDING) * (i / COLS)},
                    .alpha = 1});
        sign.setHeading(Heading::up);
        sign.setIndex(i);
        _cards->addChild(_signs[i]);
    }
    // The list may hold more cards than this board uses, left from a longer one; instructions
    // stops at this count.
    _count = noInstructions;
    setPlayEnabled(true);
    setTouchable(true);
}

void Program::move(int currMove) {
    tween(*_signs.at(currMove), MOVE_TIME).to(ALPHA, 0);
}

std::vector<Heading> Program::instructions() const {
    std::vector<Heading> headings;
    for (int i = 0; i < _count; ++i) headings.push_back(_signs[i]->heading());
    return headings;
}

}  // namespace velko::doviduruvavizi
