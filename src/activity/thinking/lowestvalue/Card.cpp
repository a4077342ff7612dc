/*
 * Shows one card's value, its sorting sign and the icon that answers a touch. `build` makes every
 * part hidden except the picture, `update` deals the card a value and opens it, and `reveal` plays
 * the right or wrong icon. Cards are reused, so `update` also clears what the last `reveal` left
 * behind.
 */
#include "Card.h"

#include "engine/motion/Ease.h"

namespace velko::lowestvalue {
namespace {

constexpr double FONT_SIZE = 96;
/// Between the bottom of a sign and the bottom of the picture.
constexpr double SIGN_MARGIN = 10;
constexpr Filter SIGN_OUTLINE = Filter::glow(BLACK, 6, 1, 2);
constexpr double ICON_RISE = 200;
constexpr Seconds ICON_TIME = 1s;

}  // namespace

void Card::build() {
    const auto picture = add<Image>({.anchor = CENTER, .touchable = false}, _picture);
    _area = picture->bounds();
    _label = add<Text>({.visible = false, .touchable = false}, "",
                       TextStyle{.font = Font::bitmap, .size = FONT_SIZE, .color = WHITE});
    const Point signAt{0, picture->height() / 2 - SIGN_MARGIN};
    _ascending =
        add<Image>({.at = signAt, .anchor = BOTTOM_CENTER, .visible = false, .touchable = false}, "sort_asc");
    _descending =
        add<Image>({.at = signAt, .anchor = BOTTOM_CENTER, .visible = false, .touchable = false}, "sort_des");
    _ascending->setFilter(SIGN_OUTLINE);
    _descending->setFilter(SIGN_OUTLINE);
    _correct = add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_correct");
    _wrong = add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_wrong");
}

void Card::update(int value, GameType gameType, Sorting sorting) {
    _value = value;
    for (Image* icon : {_correct.get(), _wrong.get()}) {
        // An icon still rising from the last deal must not finish on the new one, where its end
        // could send `HIDE_CARD`.
        icon->killTweens();
        icon->setVisible(false);
    }
    _ascending->setVisible(sorting == SORT_ASC);
    _descending->setVisible(sorting == SORT_DES);
    _label->setText(gameType == GAMETYPE_DIGIT ? std::to_string(value)
                                               : std::string(HANGUL_WORDS.at(value - 1)));
    _label->setAnchor(CENTER);
    _label->setPosition({});
    _label->setVisible(true);
    setTouchable(true);
}

void Card::reveal(bool isCorrect) {
    // Closed at once rather than when the icon has gone, so a right card can't be touched twice
    // meanwhile. A wrong one stays open.
    if (isCorrect) setTouchable(false);
    run(isCorrect ? *_correct : *_wrong, isCorrect);
}

void Card::run(Image& icon, bool hidesCard) {
    icon.place({.alpha = 1, .visible = true});
    // The ease starts slowly: halfway through the second the icon has risen only 25 of its 200
    // units and is still 0.875 opaque.
    tween(icon, ICON_TIME).by(Y, -ICON_RISE).to(ALPHA, 0).ease(ease::cubicIn).then([this, &icon, hidesCard] {
        icon.setVisible(false);
        if (hidesCard) emit(HIDE_CARD);
    });
}

}  // namespace velko::lowestvalue
