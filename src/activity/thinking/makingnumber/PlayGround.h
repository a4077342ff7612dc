#pragma once

#include <array>

#include "Train.h"
#include "engine/Task.h"

namespace velko::makingnumber {

/// The words on the wooden sign: as wide as the sign, below its top.
inline constexpr double SIGN_TEXT_Y = 17;
inline constexpr double SIGN_TEXT_HEIGHT = 82;
inline constexpr double SIGN_FONT_SIZE = 48;

/// One problem on the screen: the three numbers in the order shown, then the target.
using Board = std::array<int, 4>;

/// An operator button became selected.
inline constexpr Event<int> SELECT_OPERAND{"select_operand"};

/// The four operator buttons in their frame. A tap selects a button, another moves the selection, the same
/// again ends it.
class ToolBox : public Node {
public:
    /// The selected button's operator, or `NO_OPERAND`.
    int operand() const { return _operand; }
    void clearSelection();
    Point buttonCenter(int operand) const;

private:
    void build() override;
    void onTap(int operand);

    std::array<Ptr<Node>, 4> _buttons;
    int _operand = NO_OPERAND;
};

/// The scene: a wooden sign with the target, the cave the train comes out of, the ground and the rails, and
/// the train. It judges the answer: a right one drives the train off into the cave, a wrong one sets it up
/// again.
class PlayGround : public Node {
public:
    /// Writes the target on the sign and sets the train up, off the screen on the right.
    void update(const Board& board);
    /// The train drives in.
    void init();
    void setOperand(int operand);
    bool isLinkSelected() const { return _isLinkSelected; }
    void setLinkSelected(bool selected) { _isLinkSelected = selected; }

    /// The height without the grass below.
    double minHeight() const { return _minHeight; }
    /// With the grass that fills the screen below it.
    double fullHeight() const;
    const Train& train() const { return *_train; }
    /// Whether the train has arrived and stands beside the sign.
    bool trainStands() const;
    const Board& board() const { return _board; }
    std::string signText() const { return _sign->text(); }

private:
    void build() override;
    void addVerge(double fillerHeight);
    void onCheckAnswer(int answer);

    Board _board{};
    bool _isLinkSelected = false;
    double _minHeight = 0;
    Ptr<Train> _train;
    Ptr<Text> _sign;
    Task _driveOff;
};

/// Where a scene stands: just under the dashboard, or with its bottom on the screen's.
double sceneY(const PlayGround& scene);

}  // namespace velko::makingnumber
