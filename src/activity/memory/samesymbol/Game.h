#pragma once

#include "SymbolCard.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::samesymbol {

/// The symbols' tints, by their place in the shuffled list: amber, sky blue, lavender, green, red, brown.
inline constexpr std::array<Color, 6> CARD_COLORS{0xDD9719, 0x00A9E7, 0x9D7FBA, 0x00833E, 0xB82927, 0x9D5E2C};

/// The symbols' pictures, which every deal of the activity, title and tutorial included, shuffles anew.
struct Symbols {
    std::vector<Texture> textures = velko::textures("symbol_");
};

/// The answers of 24 cards in a row, a card's "same as the one before" or not, which then come round again:
/// the eight triples of answers in a shuffled order, so that twelve are the same and no answer comes more
/// than seven times in a row.
std::vector<bool> samenessList(Random& random);

/// Lets cards fall one at a time, and asks of each whether it shows the same symbol as the card before it. A
/// card is a level: each answer is reported as a step at once and as the level's result a second later.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Level 1 deals a first pair; a later one the next card.
    void prepare(int level) override;
    void clearGame() override;

    /// The card to compare with, and the one to judge.
    const SymbolCard* previous() const { return _currCard.get(); }
    const SymbolCard* judged() const { return _nextCard.get(); }
    bool isAnswerOpen() const { return _answerOpen; }
    const Button& yesButton() const { return *_btnYes; }
    const Button& noButton() const { return *_btnNo; }
    /// The question that rises while an answer is open.
    const Text& question() const { return *_notice; }

private:
    /// Where the question waits, out of sight.
    double noticeAway() const;
    void build() override;
    void init(int level) override;
    void initCards();
    void nextCard();
    void dealSymbol(SymbolCard& card);
    void showButtons();
    void onSelectButton(bool same);

    /// Of `samenessList`; a Ring cannot lend out the bits of a vector of bools.
    Ring<char> _sameness;
    int _currSymbol = 0;
    Ptr<SymbolCard> _currCard;
    Ptr<SymbolCard> _nextCard;
    Ptr<Node> _items;
    Ptr<Button> _btnYes;
    Ptr<Button> _btnNo;
    Ptr<Image> _right;
    Ptr<Image> _wrong;
    Ptr<Text> _notice;
    bool _answerOpen = false;
    Scope _card{this};
};

}  // namespace velko::samesymbol
