#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::ziraduvezuzado {

/// The word was spelled, or the first holder reached the left end. It comes once a word, when the pieces
/// have rolled away.
inline constexpr Event<Result> WORD_ENDED{"word_ended"};

/// The two trails: empty holders roll toward the left end of the upper one, and the word's letters lie
/// jumbled on the lower one. A stone and a holder tapped in either order put that letter on that holder.
class PlayGround : public Node {
public:
    /// Three bands of 168 units.
    static constexpr Size SIZE{1280, 504};
    static constexpr double UPPER_TRAIL = 64;
    static constexpr double LOWER_TRAIL = 400;
    /// Where the first holder starts, and the line whose crossing loses the word.
    static constexpr double FIRST_HOLDER_X = 960;
    static constexpr double LEFT_END = 64;

    /// Deals a word, standing still.
    void init(const std::u32string& word);
    void startPlaying();
    /// Stops the rolling and the taps where they are; a word that has just ended is still reported.
    void halt();
    /// Takes every piece off at once.
    void clearGame();
    /// One frame.
    void roll();

    const std::u32string& word() const { return _word; }
    /// Holder i is to carry letter i; holder 0 is the leftmost.
    const std::vector<Ptr<Holder>>& holders() const { return _holders; }
    const std::vector<Ptr<LetterStone>>& stones() const { return _stones; }
    const LetterStone* selectedStone() const { return _currStone; }
    const Holder* selectedHolder() const { return _currHolder; }
    bool takesTaps() const { return _takesTaps; }
    bool isRolling() const { return _isPlaying; }

private:
    struct Pieces {
        std::vector<Ptr<Holder>> holders;
        std::vector<Ptr<LetterStone>> stones;
    };

    void build() override;
    Ptr<Holder> takeHolder();
    Ptr<LetterStone> takeStone();
    void onStone(LetterStone& stone);
    void onHolder(Holder& holder);
    void put(LetterStone& stone, Holder& holder);
    void sendBack(Holder& holder);
    void select(LetterStone* stone, Holder* holder);
    void checkLevelComplete();
    void clearBoard(Result result);
    void recycle(Pieces& pieces);

    std::u32string _word;
    std::vector<Ptr<Holder>> _holders;
    std::vector<Ptr<LetterStone>> _stones;
    /// Those of a word that has ended, on their way off.
    Pieces _leaving;
    std::deque<Ptr<LetterStone>> _pool;
    std::deque<Ptr<Holder>> _holderPool;
    LetterStone* _currStone = nullptr;
    Holder* _currHolder = nullptr;
    bool _isPlaying = false;
    bool _takesTaps = false;
    /// What is pending for the word on the trails.
    Scope _round{this};
};

}  // namespace velko::ziraduvezuzado
