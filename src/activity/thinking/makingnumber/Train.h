#pragma once

#include <array>
#include <optional>

#include "Cargo.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::makingnumber {

/// A link was selected (true) or its selection ended (false).
inline constexpr Event<bool> SELECT_LINK{"select_link"};
/// A division did not come out whole; its link has opened again.
inline constexpr Event<> INVALID_RESULT{"invalid_result"};
/// Both links are computed: the answer.
inline constexpr Event<int> CHECK_ANSWER{"check_answer"};

/// The yellow glow of whatever is selected.
Filter selectionGlow();
/// The picture of an operator.
std::string_view operandTexture(int operand);

/// A cargo box with its number; a box that has dropped out hides its number and takes no taps.
class CargoBox : public Node {
public:
    void setValue(int value);
    int value() const { return _value; }
    void enable();
    void disable();
    bool isEnabled() const { return _label->visible(); }

private:
    void build() override;

    int _value = 0;
    Ptr<Text> _label;
};

/// The coupling between two boxes: an empty joint to tap, or the operator it was given.
class OperandLink : public Node {
public:
    void addOperand(int operand);
    /// The operator floats up and fades; the joint shows again unless another came meanwhile.
    void deleteOperand();
    bool showsOperand() const { return _operand != nullptr; }
    Point jointCenter() const { return _jointCenter; }

private:
    void build() override;
    void showJoint(bool shown);

    Ptr<Node> _joint;
    Ptr<Image> _operand;
    Point _jointCenter;
};

/// A locomotive and three compartments, each carrying a box, with a link between every two. Taps on boxes
/// exchange their numbers; a link and an operator compute the two numbers it joins. Anchored at its
/// bottom-left corner, it breathes on the rails.
class Train : public Node {
public:
    /// The numbers of the boxes, all enabled, both links open, nothing selected.
    void reset(const std::array<int, 3>& numbers);
    /// Gives the selected link an operator; nothing without one.
    void setOperand(int operand);
    void breathe();

    const Cargo& cargo() const { return _cargo; }
    std::optional<int> selectedLink() const { return _selectedLink; }
    std::optional<int> selectedBox() const { return _selectedBox; }
    const CargoBox& box(int index) const { return *_boxes.at(index); }
    const OperandLink& link(int index) const { return *_links.at(index); }

private:
    void build() override;
    void onBoxTap(int index);
    void onLinkTap(int index);
    void selectBox(std::optional<int> index);
    void selectLink(std::optional<int> index);
    void reject(int index);
    void showValues();
    /// Calls `tap` for a touch that ends on the piece.
    void onTap(Node& piece, Action tap);

    Cargo _cargo;
    std::array<Ptr<CargoBox>, 3> _boxes;
    std::array<Ptr<OperandLink>, 2> _links;
    std::optional<int> _selectedBox;
    std::optional<int> _selectedLink;
    Scope _round{this};
};

}  // namespace velko::makingnumber
