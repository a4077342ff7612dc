/*
 * Draws the train and turns taps on its boxes and links into changes of _cargo, which holds the
 * numbers and decides what is allowed. Two box taps exchange values; a link tap is bubbled up, and
 * setOperand then brings the operator for the selected link. showValues copies _cargo to the boxes
 * after a change. Outcomes follow after a delay through _round, as CHECK_ANSWER or INVALID_RESULT,
 * and reset cancels whatever is pending.
 */
#include "Train.h"

#include "app/view/base/BaseGame.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::makingnumber {
namespace {

/// The locomotive's coupling, and the overlap of each piece with the one before.
constexpr Point COUPLING_AT{240, 170};
constexpr double OVERLAP = 20;
constexpr double COMPARTMENT_Y = 136;
constexpr Color GLOW_COLOR = 0xFFFF00;
constexpr Color JOINT_DISC = 0xA67C52;
constexpr double LABEL_SIZE = 64;
constexpr Seconds REJECT_AFTER = 0.5s;
constexpr Seconds CHECK_AFTER = 1s;
constexpr Seconds FLOAT_TIME = 0.5s;
constexpr double FLOAT_RISE = 200;
constexpr Seconds BREATH_TIME = 0.5s;
constexpr double BREATH_SCALE = 0.98;

}  // namespace

Filter selectionGlow() {
    return Filter::glow(GLOW_COLOR, 8, 1, 3);
}

std::string_view operandTexture(int operand) {
    switch (operand) {
        case ADD_OPERAND: return "operand_add";
        case SUBTRACT_OPERAND: return "operand_minus";
        case MULTIPLY_OPERAND: return "operand_multiply";
        default: return "operand_divide";
    }
}

void CargoBox::build() {
    const auto picture = add<Image>("cargo_box");
    const Size size = picture->size();
    _label = add<Text>(
        "", TextStyle{.font = Font::score, .size = LABEL_SIZE, .color = WHITE, .box = size, .align = CENTER});
    _label->setTouchable(false);
    // The pivot at the middle of the foot lets Train set the box down on a compartment by a single
    // point.
    setPivot({size.width / 2, size.height});
}

void CargoBox::setValue(int value) {
    _value = value;
    _label->setText(std::to_string(value));
}

void CargoBox::enable() {
    _label->setVisible(true);
    setTouchable(true);
}

void CargoBox::disable() {
    _label->setVisible(false);
    setTouchable(false);
}

void OperandLink::build() {
    const auto bar = add<Image>("link_hbar");
    _joint = add<Node>();
    const auto jointPicture = make<Image>("link_joint");
    const Size joint = jointPicture->size();
    // Bar and joint share one middle line, that of the taller picture; Train::build lines the link
    // up by it through jointCenter.
    const double middle = std::max(joint.height, bar->size().height) / 2;
    bar->setPosition({0, middle - bar->size().height / 2});
    _jointCenter = {bar->size().width / 2, middle};
    _joint->add<Shape>()->fill(Path::circle(_jointCenter, joint.width / 2),
                               {.color = JOINT_DISC, .alpha = 0.8});
    jointPicture->place({.at = _jointCenter, .anchor = CENTER});
    _joint->addChild(jointPicture);
}

void OperandLink::showJoint(bool shown) {
    _joint->setVisible(shown);
}

void OperandLink::addOperand(int operand) {
    setFilter(std::nullopt);
    showJoint(false);
    if (_operand) _operand->removeFromParent();
    _operand =
        add<Image>({.at = _jointCenter, .anchor = CENTER, .touchable = false}, operandTexture(operand));
}

void OperandLink::deleteOperand() {
    if (!_operand) return;
    // _operand is emptied at once, so a new operator can be set while the old one still floats
    // away; the joint returns only if none was.
    const Ptr<Image> leaving = std::exchange(_operand, nullptr);
    tween(*leaving, FLOAT_TIME)
        .by(Y, -FLOAT_RISE)
        .to(ALPHA, 0)
        .ease(ease::cubicOut)
        .then([this, &leaving = *leaving] {
            leaving.removeFromParent();
            if (!_operand) showJoint(true);
        });
}

void Train::build() {
    add<Image>({.at = COUPLING_AT, .touchable = false}, "link_inactive");
    const auto locomotive = add<Image>({.touchable = false}, "train_locomotive");
    const Size coupling = make<Image>("link_inactive")->size();
    const double linkMiddle = COUPLING_AT.y + coupling.height / 2;
    // x runs from left to right over the pieces: each starts 20 units inside the one before, with
    // boxes and links in turn.
    double x = COUPLING_AT.x + coupling.width - OVERLAP;
    // Links lie under the compartments, which lie under the boxes.
    const auto links = add<Node>();
    const auto compartments = add<Node>({.touchable = false});
    for (int i = 0; i < 3; ++i) {
        const auto compartment = compartments->add<Image>({.at = {x, COMPARTMENT_Y}}, "train_cargo");
        const double width = compartment->size().width;
        _boxes[i] = add<CargoBox>();
        _boxes[i]->setPosition({x + width / 2, COMPARTMENT_Y});
        onTap(*_boxes[i], [this, i] { onBoxTap(i); });
        x += width - OVERLAP;
        if (i == 2) break;
        _links[i] = links->add<OperandLink>();
        _links[i]->setPosition({x, linkMiddle - _links[i]->jointCenter().y});
        onTap(*_links[i], [this, i] { onLinkTap(i); });
        x += _links[i]->width() - OVERLAP;
    }
    // With the pivot at the foot, breathing squeezes the train towards the rails instead of
    // lifting it off them.
    setPivot({0, locomotive->size().height});
}

void Train::onTap(Node& piece, Action tap) {
    listen(piece, TOUCH_ENDED, [&piece, tap = std::move(tap)](const Touch& touch) {
        // Checked when the touch ends, since the piece may have been disabled while the finger was
        // down; a finger lifted outside the piece makes no tap.
        if (piece.takesTouches() && piece.localBounds().contains(touch.in(piece))) tap();
    });
}

void Train::breathe() {
    // Starts again from full height, so the train swings between 1 and 0.98 and not from a height
    // caught in mid-breath.
    setScale(1);
    tween(*this, BREATH_TIME).to(SCALE_Y, BREATH_SCALE).ease(ease::cubicIn).yoyo(FOREVER);
}

void Train::reset(const std::array<int, 3>& numbers) {
    // A pending rejection or answer belongs to the old numbers and would otherwise act on the new
    // ones.
    _round.cancel();
    _cargo = Cargo(numbers);
    for (const Ptr<OperandLink>& link : _links) {
        link->deleteOperand();
        link->setTouchable(true);
    }
    selectLink(std::nullopt);
    selectBox(std::nullopt);
    showValues();
}

void Train::showValues() {
    for (int i = 0; i < 3; ++i) {
        _boxes[i]->setValue(_cargo.value(i));
        _cargo.enabled(i) ? _boxes[i]->enable() : _boxes[i]->disable();
    }
}

void Train::selectBox(std::optional<int> index) {
    if (_selectedBox) _boxes[*_selectedBox]->setFilter(std::nullopt);
    _selectedBox = index;
    if (index) _boxes[*index]->setFilter(selectionGlow());
}

void Train::selectLink(std::optional<int> index) {
    if (_selectedLink) _links[*_selectedLink]->setFilter(std::nullopt);
    _selectedLink = index;
    if (index) _links[*index]->setFilter(selectionGlow());
}

void Train::onBoxTap(int index) {
    playSound(SOUND_SELECT);
    if (!_selectedBox) return selectBox(index);
    const int other = *_selectedBox;
    selectBox(std::nullopt);
    if (other == index) return;
    // Both boxes are enabled here: one that has dropped out takes no touches, and setOperand
    // clears the selection when a box drops out.
    _cargo.exchange(other, index);
    showValues();
}

void Train::onLinkTap(int index) {
    playSound(SOUND_SELECT);
    // Compared before selectLink overwrites it; the event carries false when the same link is
    // tapped again.
    const bool deselects = _selectedLink == index;
    selectLink(deselects ? std::nullopt : std::optional<int>{index});
    bubble(SELECT_LINK, !deselects);
}

void Train::setOperand(int operand) {
    if (!_selectedLink) return;
    // Copied, because selectLink empties _selectedLink before the index is used.
    const int index = *_selectedLink;
    selectLink(std::nullopt);
    _links[index]->addOperand(operand);
    // A link with an operator takes no taps, which keeps to the demand of Cargo::apply for an open
    // link.
    _links[index]->setTouchable(false);
    const Applied applied = _cargo.apply(index, operand);
    if (applied.rejected) {
        // For 7 ÷ 2 the operator stays in view for half a second, while the numbers and a selected
        // box are left as they are.
        _round.after(REJECT_AFTER, [this, index] { reject(index); });
        return;
    }
    selectBox(std::nullopt);
    showValues();
    if (applied.complete) {
        // Only one box is still enabled, so no exchange can change the result during the wait.
        _round.after(CHECK_AFTER, [this, box = applied.box] { emit(CHECK_ANSWER, _cargo.value(box)); });
    }
}

void Train::reject(int index) {
    // The link opens in the rules, in the picture and for touches together; the event lets the
    // scene's flag follow.
    _cargo.reopen(index);
    _links[index]->deleteOperand();
    _links[index]->setTouchable(true);
    selectLink(std::nullopt);
    bubble(INVALID_RESULT);
}

}  // namespace velko::makingnumber
