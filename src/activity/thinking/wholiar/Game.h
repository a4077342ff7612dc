#pragma once

#include <array>
#include <functional>

#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::wholiar {

/// The animals, in the order in which the data file names them.
inline constexpr std::array<const char*, 8> ALL_TYPES{"blowfish",   "crab",     "crayfish", "ray",
                                                      "seaanemone", "seahorse", "shark",    "turtle"};

/// A sea animal with a name tag. A touch on the tag speaks the name on it; a touch elsewhere picks the
/// animal.
class Card : public Node {
public:
    static constexpr double BG_RADIUS = 128;

    explicit Card(std::function<void(Card&)> onSelect) : _onSelect(std::move(onSelect)) {}

    int type() const { return _type; }
    void setType(int type) { _type = type; }
    void update(const std::string& label, bool isCorrect, int labelType);
    /// Shows whether the pick was right; a liar spins away.
    void reveal();
    bool isCorrect() const { return _isCorrect; }
    int labelType() const { return _labelType; }
    const Node& tag() const { return *_tag; }

private:
    void build() override;
    void rise(Image& icon);

    std::function<void(Card&)> _onSelect;
    int _type = 0;
    int _labelType = 0;
    bool _isCorrect = false;
    Ptr<Node> _pictureLayer;
    Ptr<Image> _tag;
    Ptr<Text> _label;
    Ptr<Image> _right;
    Ptr<Image> _wrong;
};

/// Two to six sea animals in a grid of four by two, each with a name tag, some of which lie: the player must
/// pick every animal whose tag names another.
class Game : public BaseGame {
public:
    static constexpr int COLS = 4;
    static constexpr int ROWS = 2;
    static constexpr int TOP = DASHBOARD_BAND;

    using BaseGame::BaseGame;

    /// Draws the level's animals and their slots; levels past the tenth are played as the tenth.
    void prepare(int level) override;

    const std::vector<Ptr<Card>>& cards() const { return _cards; }
    /// The cards dealt in this level.
    int dealt() const { return animalsOf(_level); }
    bool accepting() const { return _accepting; }
    /// The bubbles behind the slots, one a slot in slot order; only those of dealt slots show.
    const Node& bubbles() const { return *_bubbles; }
    /// The open sea in the slots, one a slot in slot order; it shows where no card is dealt.
    const Node& openSea() const { return *_openSea; }

    static int animalsOf(int level) { return (level - 1) / 2 + 2; }
    static int liarsOf(int level);

private:
    void build() override;
    void init(int level) override;
    void onSelectCard(Card& card);
    /// Where a card in the slot stands: the slot's middle.
    Point slotCentre(int slot) const;
    /// Shows a bubble in each of the first `dealt` slots of the shuffle and the open sea in the others.
    void showSlots(int dealt);

    int _level = 1;
    int _correctAnswers = 0;
    bool _accepting = false;
    std::vector<int> _candidates;
    std::vector<int> _positions;
    std::vector<std::string> _labelTexts;
    std::vector<Ptr<Card>> _cards;
    Ptr<Node> _bubbles;
    Ptr<Node> _openSea;
    Ptr<Node> _cardLayer;
    double _tileHeight = 0;
};

/// The voice that speaks an animal's name, in the device's language.
std::string voiceOf(int type);

}  // namespace velko::wholiar
