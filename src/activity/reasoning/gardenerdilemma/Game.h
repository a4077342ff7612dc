#pragma once

#include "Pieces.h"
#include "Rules.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko::gardenerdilemma {

/// The row of numbered holders, the bench of seed packets and the rules above the row: the player drags the
/// packets onto the holders and presses Submit once all are full. Each press reports one level, right or
/// wrong; from the press to the next board the board takes no touches.
class Game : public BaseGame {
public:
    static constexpr Seconds ANIM_TIME = 0.5s;
    static constexpr Seconds PLANT_TIME = 0.2s;
    static constexpr double CRITERIA_WIDTH = 540;
    static constexpr double FONT_SIZE = 28;
    static constexpr Color FONT_COLOR = 0x3A3D3C;
    static constexpr Color FONT_BG_COLOR = 0x8DBCAE;
    static constexpr Color SUBMIT_COLOR = 0x18785C;
    static constexpr Color GROUND_COLOR = 0x2B5843;
    /// The top of the ground, on which stakes and bench stand, and its height down to the screen's foot.
    static double groundTop() { return scaledHeight() / 2 + 200; }
    static double groundHeight() { return scaledHeight() * 0.5 - 200; }

    using BaseGame::BaseGame;

    /// Moves the board that stands out of sight; the next `init` replaces it.
    void prepare(int level) override;
    /// Puts back whatever was on its way: a packet in the hand or moving goes to its place.
    void clearGame() override;

    const Problem& problem() const { return _problem; }
    /// The level of the board that was last prepared, which the dashboard shows.
    int preparedLevel() const { return _preparedLevel; }
    const std::vector<Ptr<SeedHolder>>& holders() const { return _holders; }
    /// In the order in which they were dealt to the bench: a packet's index is its slot.
    const std::vector<Ptr<SeedBag>>& seedBags() const { return _seedBags; }
    const Button& submitButton() const { return *_submit; }
    const Shelf& shelf() const { return *_shelf; }
    const Node& criteriaPanel() const { return *_criteriaContainer; }
    /// Whether the inner board takes touches: from a board's start until its answer is given.
    bool boardTakesTouches() const { return _board->touchable(); }
    bool isMoving() const;

private:
    void build() override;
    void init(int level) override;
    void dealBags();
    void buildHolders();
    void createCriteria();
    void checkAnswer();
    void pick(SeedBag& bag, const Touch& touch);
    void move(SeedBag& bag, const Touch& touch);
    void drop(SeedBag& bag);
    void returnToShelf(SeedBag& bag, std::optional<Seconds> time = ANIM_TIME);
    void updateSubmit();
    int slotOf(const SeedBag& bag) const;
    SeedHolder* holderOf(const SeedBag& bag) const;

    Problem _problem;
    Ptr<Node> _board;
    Ptr<Node> _bgContainer;
    Ptr<Node> _itemContainer;
    Ptr<Node> _criteriaContainer;
    Ptr<Node> _symbolContainer;
    Ptr<Button> _submit;
    Ptr<Shelf> _shelf;
    std::vector<Ptr<SeedBag>> _seedBags;
    std::vector<Ptr<SeedHolder>> _holders;
    SeedBag* _currSeed = nullptr;
    Point _startPosition;
    bool _started = false;
    int _preparedLevel = 1;
};

}  // namespace velko::gardenerdilemma
