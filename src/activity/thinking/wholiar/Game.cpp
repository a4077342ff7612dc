/*
 * Deals animal cards into shuffled slots, gives some of them another animal's name, and has the
 * player pick out those liars. Preparing a level shuffles the animals and slots and hides the old
 * cards; starting it deals from the front of both lists, so the preparation must come first.
 * Touching a card reveals it: a truthful one fails the level, and the last liar completes it.
 * Touching a name tag only speaks the name.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "app/controller/SoundManager.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::wholiar {
namespace {

constexpr int MAX_LEVEL = 10;
// One entry for two levels: levels 1 and 2 have one liar, 3 to 6 two, 7 to 10 three.
constexpr std::array NO_CORRECT{1, 2, 2, 3, 3};
constexpr double TILE_WIDTH = 320;
constexpr double LABEL_SIZE = 48;
/// Where the tag's picture leaves room for its name: its plate, below the point and inside the rounded ends.
constexpr Rect TAG_WRITING{20, 14, 200, 56};
constexpr Seconds REVEAL_TIME = 1s;
constexpr Seconds GROW_TIME = 1s;
constexpr Seconds GROW_STEP = 0.1s;
constexpr Seconds INSTRUCTION_AFTER = 1s;
constexpr double FULL_TURN = 2 * 3.14159265358979323846;

}  // namespace

std::string voiceOf(int type) {
    return std::string("sound_") + ALL_TYPES.at(type) + (isKorean() ? "_kr" : "_en");
}

int Game::liarsOf(int level) {
    // Level 10 gives index 4, the last. A higher level would make at() throw, so prepare and init
    // cap the level first.
    return NO_CORRECT.at((level - 1) / 2);
}

void Card::build() {
    const double side = 2 * BG_RADIUS;
    _pictureLayer = add<Node>({.touchable = false});
    add<Quad>({.alpha = 0}, Size{side, side}, WHITE);
    _tag = add<Image>("icon_callout");
    _tag->setPosition({(side - _tag->width()) / 2, side - _tag->height()});
    // The name is written on the tag's plate, below its point and inside its rounded ends, and shrinks to
    // stay there.
    _label = add<Text>(
        {.at = _tag->position() + TAG_WRITING.origin(), .visible = false, .touchable = false}, "",
        TextStyle{.font = Font::label, .size = LABEL_SIZE, .color = BLACK, .box = TAG_WRITING.size()});
    _right =
        add<Image>({.at = {BG_RADIUS, BG_RADIUS}, .anchor = CENTER, .visible = false, .touchable = false},
                   "icon_correct");
    _wrong = add<Image>(
        {.at = {BG_RADIUS, BG_RADIUS}, .anchor = CENTER, .visible = false, .touchable = false}, "icon_wrong");
    // Taken once the parts are in place, so that the card grows and spins about its middle.
    setPivot(localBounds().center());
    listen(*_tag, TOUCH_ENDED, [this] { playSound(voiceOf(_labelType), {.type = SoundType::voice}); });
    listen(*this, TOUCH_ENDED, [this](const Touch& touch) {
        // A touch on the tag reaches this listener too; without the check, hearing a name would
        // also choose the card.
        if (touch.target == _tag.get()) return;
        _onSelect(*this);
    });
}

// Makes a card ready for another deal. The type must be set before, because the picture is chosen
// by it, while the label may name a different type. The caller restores visibility and alpha,
// which an earlier reveal may have changed.
void Card::update(const std::string& label, bool isCorrect, int labelType) {
    // Stops a reveal still running from the last deal, which would go on turning and fading the
    // card and hide it at its end.
    killTweens();
    _right->setVisible(false);
    _wrong->setVisible(false);
    _label->setText(label);
    _label->setVisible(true);
    _pictureLayer->removeChildren();
    _pictureLayer->add<Image>({.at = {BG_RADIUS, BG_RADIUS}, .anchor = CENTER},
                              assets().textures(std::string(ALL_TYPES.at(_type)) + "_").front());
    // True for a card that lies, as that is the one to pick.
    _isCorrect = isCorrect;
    _labelType = labelType;
    setRotation(0);
    setTouchable(true);
}

void Card::rise(Image& icon) {
    icon.killTweens();
    // The rise is relative, so the icon must start from the centre each time or it would climb
    // further with every use.
    icon.setPosition({BG_RADIUS, BG_RADIUS});
    icon.setAlpha(1);
    icon.setVisible(true);
    tween(icon, REVEAL_TIME).by(Y, -BG_RADIUS).to(ALPHA, 0).ease(ease::cubicOut);
}

void Card::reveal() {
    // A revealed card takes no more touches until update turns them on again, so one liar cannot
    // be counted twice.
    setTouchable(false);
    rise(_isCorrect ? *_right : *_wrong);
    // A truthful card stays in view upright with its wrong mark; a liar spins once, fades and is
    // hidden.
    if (!_isCorrect) return;
    tween(*this, REVEAL_TIME)
        .from(ROTATION, 0)
        .to(ROTATION, FULL_TURN)
        .to(ALPHA, 0)
        .ease(ease::quadOut)
        .then([this] { setVisible(false); });
}

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())});
    // Must be known before the loop below, as slotCentre places the bubbles by it.
    _tileHeight = std::floor((scaledHeight() - TOP) / 2.0);
    // A slot with an animal is a lit bubble in the sea; one without is open water, where a calm thing of
    // that slot's own rests on the sand, a few bubbles rising past it. Neither takes touches.
    _bubbles = add<Node>({.touchable = false});
    _openSea = add<Node>({.touchable = false});
    for (int slot = 0; slot < COLS * ROWS; ++slot) {
        _bubbles->add<Image>({.at = slotCentre(slot), .anchor = CENTER}, "bubble");
        _openSea->add<Image>({.at = slotCentre(slot), .anchor = CENTER}, "open_sea_" + std::to_string(slot));
    }
    // _positions is still empty here, which is fine for 0 because the search range is then empty.
    showSlots(0);
    _cardLayer = add<Node>();
    const XmlNode names = localizedChild(dataXML(), "cards");
    // The names must stand in the order of ALL_TYPES, since a type's number is also the index of
    // its name.
    _labelTexts = splitTrimmed(names.text(), ',');
    _candidates.resize(ALL_TYPES.size());
    std::iota(_candidates.begin(), _candidates.end(), 0);
    _positions.resize(COLS * ROWS);
    std::iota(_positions.begin(), _positions.end(), 0);
}

// The first `dealt` entries of _positions are the taken slots, so `dealt` must not exceed its
// size. With positions 3, 0, 5 and two dealt, slots 3 and 0 show bubbles and slot 5 open water.
void Game::showSlots(int dealt) {
    for (int slot = 0; slot < COLS * ROWS; ++slot) {
        const bool taken =
            std::find(_positions.begin(), _positions.begin() + dealt, slot) != _positions.begin() + dealt;
        _bubbles->children()[slot]->setVisible(taken);
        _openSea->children()[slot]->setVisible(!taken);
    }
}

Point Game::slotCentre(int slot) const {
    // Slots are numbered along the rows: the second column's centre lies at 320 + 160 = 480.
    return {(slot % COLS) * TILE_WIDTH + TILE_WIDTH / 2,
            (slot / COLS) * _tileHeight + std::floor(_tileHeight / 2) + TOP};
}

void Game::prepare(int level) {
    _level = std::min(level, MAX_LEVEL);
    _correctAnswers = 0;
    _accepting = false;
    for (const Ptr<Card>& card : _cards) card->setVisible(false);
    rng().shuffle(_candidates);
    rng().shuffle(_positions);
    showSlots(0);
}

void Game::init(int level) {
    _level = std::min(level, MAX_LEVEL);
    if (!isInstruction()) playSound(SOUND_SHUFFLE);
    const int liars = liarsOf(_level);
    showSlots(animalsOf(_level));
    for (int i = 0; i < animalsOf(_level); ++i) {
        // Cards are made when a level first needs them and reused afterwards, so the list only
        // grows.
        if (i == std::ssize(_cards)) _cards.push_back(make<Card>([this](Card& card) { onSelectCard(card); }));
        Card& card = *_cards[i];
        _cardLayer->addChild(_cards[i]);
        const int type = _candidates[i];
        card.setType(type);
        int labelType = type;
        if (i < liars) {
            labelType = rng().below(static_cast<int>(ALL_TYPES.size()) - 1);
            // The draw covers one type fewer than there are, and values from the card's own type
            // up move by one. For type 2, a 1 stays 1 and a 2 becomes 3, so a liar never gets its
            // own name, though it may get that of another card.
            if (labelType >= type) ++labelType;
        }
        // The first cards dealt are the liars; the shuffled animals and slots keep that from
        // showing.
        card.update(_labelTexts.at(labelType), i < liars, labelType);
        card.setPosition(slotCentre(_positions[i]));
        card.setScale(0.1);
        card.setVisible(true);
        card.setAlpha(1);
        // Each card starts a tenth of a second after the one before, the fourth at 0.3 seconds.
        tween(card, GROW_TIME).delay(GROW_STEP * i).to(SCALE_X, 1).to(SCALE_Y, 1).ease(ease::elasticOut);
    }
    _accepting = true;
    if (_level == 1 && !isInstruction()) {
        after(INSTRUCTION_AFTER, [] { playSound("sound_instruction", {.type = SoundType::voice}); });
    }
}

void Game::onSelectCard(Card& card) {
    if (!_accepting) return;
    // Stays off after a failure or the last liar, so further touches do nothing until the next
    // deal; it is turned on again only while liars remain. On level 5 the first liar lets play go
    // on and the second reports success.
    _accepting = false;
    card.reveal();
    if (!card.isCorrect()) return report(FAIL);
    playSound(SOUND_SELECT);
    if (++_correctAnswers == liarsOf(_level)) return report(SUCCESS);
    _accepting = true;
}

}  // namespace velko::wholiar
