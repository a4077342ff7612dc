/*
 * Plays one word at a time: init lays out holders and scrambled stones, startPlaying opens the
 * taps and the rolling, and roll moves the holders frame by frame. A tap goes through onStone or
 * onHolder to put, and then to checkLevelComplete. A spelled word and a lost one both end in
 * clearBoard, which sends the pieces off and emits WORD_ENDED after a delay. Pieces come from two
 * pools and return there through recycle. Delayed steps hang on _round, so cancelling it drops a
 * pending test or report.
 */
#include "PlayGround.h"

#include <algorithm>
#include <numbers>

#include "activity/common/Words.h"
#include "app/view/base/GameFolder.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"

namespace velko::ziraduvezuzado {
namespace {

constexpr int TRAIL_CELLS = 13;
constexpr double STONE_Y = 440;
constexpr double SLIDE_IN = 384;
constexpr Seconds SLIDE_TIME = 0.3s;
constexpr Seconds RETURN_TIME = 0.3s;
/// From a holder's tap to the test of the word, or longer when a stone had to go back first.
constexpr Seconds PLACE_TIME = 0.3s;
constexpr Seconds PLACE_AFTER_RETURN_TIME = 0.5s;
constexpr Seconds ROLL_OFF_TIME = 0.3s;
constexpr Seconds ROLL_OFF_STAGGER = 0.1s;
constexpr Seconds CLEAR_TIME = 0.6s;
constexpr Filter STONE_GLOW = Filter::glow(0xFFFF00, 10, 1, 3);
constexpr Filter HOLDER_GLOW = Filter::glow(0xFF8040, 12, 1, 3);

}  // namespace

void PlayGround::build() {
    for (const double top : {UPPER_TRAIL, LOWER_TRAIL}) {
        const auto trail = add<Image>({.at = {0, top}, .touchable = false}, "bridge_marble");
        trail->setWidth(SIZE.width);
    }
}

void PlayGround::init(const std::u32string& word) {
    playSound(SOUND_SHUFFLE);
    // Cancelling also drops the callback that would have collected the pieces of an ended word, so
    // they are recycled here.
    _round.cancel();
    _isPlaying = false;
    _takesTaps = false;
    recycle(_leaving);
    Pieces current{std::move(_holders), std::move(_stones)};
    recycle(current);
    _holders.clear();
    _stones.clear();
    select(nullptr, nullptr);

    _word = word;
    const std::u32string letters = scramble(word, rng());
    const int count = static_cast<int>(word.size());
    // Centres the stones in whole cells, leaning left when the spare cells are odd: 3 letters
    // start at cell 5, with centres at x 528, 624 and 720, and 4 letters start at cell 4, at x
    // 432.
    const int firstCell = (TRAIL_CELLS - count) / 2;
    // A long word's last holders start beyond the right edge and roll in.
    for (int i = 0; i < count; ++i) {
        const Ptr<Holder> holder = takeHolder();
        const double x = FIRST_HOLDER_X + 2 * HOLDER_RADIUS * i;
        holder->setPosition({x, UPPER_TRAIL});
        // The holder already stands at its final x; the tween only brings it there from 384 units
        // further right.
        tween(*holder, SLIDE_TIME).from(X, x + SLIDE_IN);
        _holders.push_back(holder);

        const Ptr<LetterStone> stone = takeStone();
        stone->init(letters.at(i));
        stone->setStart({(firstCell + i) * STONE_SIZE + STONE_SIZE / 2, STONE_Y});
        stone->setPosition(stone->start());
        _stones.push_back(stone);
    }
}

void PlayGround::startPlaying() {
    _isPlaying = true;
    _takesTaps = true;
}

void PlayGround::halt() {
    _isPlaying = false;
    _takesTaps = false;
}

void PlayGround::clearGame() {
    halt();
    _round.cancel();
    select(nullptr, nullptr);
    recycle(_leaving);
    Pieces current{std::move(_holders), std::move(_stones)};
    recycle(current);
    _holders.clear();
    _stones.clear();
}

void PlayGround::roll() {
    if (!_isPlaying) return;
    for (const Ptr<Holder>& holder : _holders) holder->move();
    // The front holder is the leftmost, so it alone decides. At 0.5 a frame it stands on the line
    // after 1792 frames, (960 - 64) / 0.5, and the next one loses the word. The check stays
    // outside the loop because clearBoard empties _holders.
    if (!_holders.empty() && _holders.front()->position().x < LEFT_END) {
        playSound(SOUND_WRONG);
        clearBoard(FAIL);
    }
}

Ptr<Holder> PlayGround::takeHolder() {
    Ptr<Holder> holder;
    if (_holderPool.empty()) {
        holder = make<Holder>();
        // Listeners are attached only when a piece is made; a pooled piece keeps its own, and a
        // second one would handle each tap twice. The capture refers to the piece itself, not to
        // the local pointer.
        listen(*holder, TOUCH_ENDED, [this, &holder = *holder](const Touch& touch) {
            if (touch.isOver(holder)) onHolder(holder);
        });
    } else {
        holder = _holderPool.front();
        _holderPool.pop_front();
    }
    holder->reset();
    addChild(holder);
    return holder;
}

Ptr<LetterStone> PlayGround::takeStone() {
    Ptr<LetterStone> stone;
    if (_pool.empty()) {
        stone = make<LetterStone>();
        listen(*stone, TOUCH_ENDED, [this, &stone = *stone](const Touch& touch) {
            if (touch.isOver(stone)) onStone(stone);
        });
    } else {
        stone = _pool.front();
        _pool.pop_front();
    }
    stone->killTweens();
    stone->place({.rotation = 0, .alpha = 1, .touchable = true});
    stone->setFilter(std::nullopt);
    addChild(stone);
    return stone;
}

void PlayGround::onStone(LetterStone& stone) {
    if (!_takesTaps) return;
    // A holder tapped earlier is waiting for a stone, so this tap completes the pair and the word
    // is tested at once.
    if (_currHolder) {
        Holder& holder = *_currHolder;
        put(stone, holder);
        select(nullptr, nullptr);
        return checkLevelComplete();
    }
    select(&stone, nullptr);
}

// The placement stands at once, but the selections only go when the word is tested; until then no tap
// counts, so that no second stone lands on the same holder.
void PlayGround::onHolder(Holder& holder) {
    if (!_takesTaps) return;
    LetterStone* const stone = _currStone;
    select(stone, &holder);
    // Read before sendBack empties the holder, as it also picks the longer wait below. With no
    // stone selected, the tap just frees the holder and leaves it selected.
    const bool sentBack = holder.stone() != nullptr;
    if (sentBack) {
        playSound(SOUND_SELECT);
        sendBack(holder);
    }
    if (!stone) return;
    put(*stone, holder);
    _takesTaps = false;
    _round.after(sentBack ? PLACE_AFTER_RETURN_TIME : PLACE_TIME, [this] {
        select(nullptr, nullptr);
        // Stays closed if halt came during the wait.
        _takesTaps = _isPlaying;
        checkLevelComplete();
    });
}

void PlayGround::put(LetterStone& stone, Holder& holder) {
    if (holder.stone()) sendBack(holder);
    // Finds the shared pointer behind the reference, since the holder shares ownership. The stone
    // must be one of the current word's.
    const auto found = std::find_if(_stones.begin(), _stones.end(),
                                    [&stone](const Ptr<LetterStone>& each) { return each.get() == &stone; });
    holder.setStone(*found);
}

void PlayGround::sendBack(Holder& holder) {
    const Ptr<LetterStone> stone = holder.removeStone();
    // The stone sat at the holder's origin, so under the playground the same spot is the holder's
    // position. It can be tapped again while it glides home.
    const Point at = holder.position();
    addChild(stone);
    stone->setPosition(at);
    stone->setTouchable(true);
    tween(*stone, RETURN_TIME).moveTo(stone->start()).ease(ease::quartOut);
}

void PlayGround::select(LetterStone* stone, Holder* holder) {
    // A piece that stays selected keeps its glow; only one that is dropped or replaced loses it.
    if (_currStone && _currStone != stone) _currStone->setFilter(std::nullopt);
    if (_currHolder && _currHolder != holder) _currHolder->setFilter(std::nullopt);
    _currStone = stone;
    _currHolder = holder;
    if (stone) stone->setFilter(STONE_GLOW);
    if (holder) holder->setFilter(HOLDER_GLOW);
}

// A placement made just before the time ran out is still tested, so that its word counts.
void PlayGround::checkLevelComplete() {
    // With no holders the loop would find no mismatch and report success.
    if (_holders.empty()) return;
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        const LetterStone* const stone = _holders[i]->stone();
        // Letters are compared, not stones, so in a word like "noon" either "o" fits either place.
        // A gap or a wrong letter costs nothing; play goes on.
        if (!stone || !sameLetter(stone->letter(), _word.at(i))) return;
    }
    playSound(SOUND_CORRECT);
    clearBoard(SUCCESS);
}

void PlayGround::clearBoard(Result result) {
    halt();
    _round.cancel();
    select(nullptr, nullptr);
    // One radius under the screen's foot, converted to the playground's space: with a height of
    // 720 and the playground at y 108, it is 676.
    const double below = scaledHeight() + HOLDER_RADIUS - position().y;
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        Holder& holder = *_holders[i];
        holder.bringToFront();
        tween(holder, ROLL_OFF_TIME)
            .delay(ROLL_OFF_STAGGER * static_cast<double>(i))
            .to(X, -HOLDER_RADIUS)
            .to(Y, below)
            .to(ROTATION, -4 * std::numbers::pi)
            .ease(ease::quadIn);
    }
    for (const Ptr<LetterStone>& stone : _stones) {
        // Stones on a holder are its children and leave with it; only the loose ones fade.
        if (stone->parent() == this) tween(*stone, ROLL_OFF_TIME).to(ALPHA, 0);
    }
    recycle(_leaving);
    _leaving = {std::move(_holders), std::move(_stones)};
    _holders.clear();
    _stones.clear();
    _round.after(CLEAR_TIME, [this, result] {
        // The pieces go back to the pools before the event, so a listener that deals the next word
        // at once finds them there.
        recycle(_leaving);
        emit(WORD_ENDED, result);
    });
}

void PlayGround::recycle(Pieces& pieces) {
    for (const Ptr<Holder>& holder : pieces.holders) {
        // Takes the stone off first, or the pooled holder would bring it into a later word. The
        // stone itself is pooled by the second loop.
        if (const Ptr<LetterStone> stone = holder->removeStone()) stone->removeFromParent();
        holder->reset();
        holder->removeFromParent();
        _holderPool.push_back(holder);
    }
    for (const Ptr<LetterStone>& stone : pieces.stones) {
        stone->killTweens();
        stone->removeFromParent();
        stone->setTouchable(true);
        _pool.push_back(stone);
    }
    pieces = {};
}

}  // namespace velko::ziraduvezuzado
