/*
 * Builds the stones, the pyramid and the pad. Pyramid::build() draws two values and sets their sum
 * above them; addFloor() derives each further floor from the correct answers of the one above,
 * then moves all floors up together. addFloorOf() makes the blocks of a floor, reveals one and
 * listens to the others, whose touches reach the owner through _onTouch. The pad knows nothing of
 * the blocks: it only emits key names, and its owner applies them to the selected block.
 */
#include "Pieces.h"

#include <algorithm>
#include <cmath>

#include "Sums.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::numberpyramid {
namespace {

constexpr Filter SELECTION_GLOW = Filter::glow(0xFFFF00, 8, 1, 3);
constexpr Filter KEY_OUTLINE = Filter::glow(BLACK, 4, 1, 2);
/// As many characters as a block shows at the full size of its font.
constexpr double FULL_SIZE_CHARACTERS = 4;
// The order must match _stones and the values of EVEN_STONE and ODD_STONE, with the blank picture
// last.
constexpr std::array STONE_PICTURES{"stone_even", "stone_odd", "stone_blank"};

}  // namespace

void Block::build() {
    for (int stone = 0; stone < std::ssize(STONE_PICTURES); ++stone) {
        // Until setType() is called no picture is hidden, and the blank one shows because it is
        // added last, on top of the others.
        _stones[stone] = add<Image>({.touchable = false}, STONE_PICTURES[stone]);
    }
    _numberText = add<Text>(
        {.touchable = false}, "",
        TextStyle{
            .font = Font::label, .size = FONT_SIZE, .color = WHITE, .box = {BLOCK_WIDTH, BLOCK_HEIGHT}});
}

void Block::setType(Stone type) {
    _type = type;
    _stones[0]->setVisible(type == EVEN_STONE);
    _stones[1]->setVisible(type == ODD_STONE);
    _stones[2]->setVisible(type != EVEN_STONE && type != ODD_STONE);
}

void Block::setEntry(std::string entry) {
    // A long entry shrinks to stay within its stone.
    const double length = static_cast<double>(entry.size());
    TextStyle style = _numberText->style();
    // Five characters give floor(48 * 4 / 5) = 38; up to four keep 48. Counting an empty entry as
    // one character avoids a division by zero.
    style.size = std::floor(FONT_SIZE * std::min(1.0, FULL_SIZE_CHARACTERS / std::max(length, 1.0)));
    _numberText->setStyle(style);
    _numberText->setText(std::move(entry));
}

void Block::reveal() {
    setEntry(std::to_string(correctAnswer));
}

void Block::setSelected(bool selected) {
    _selected = selected;
    setFilter(selected ? std::optional{SELECTION_GLOW} : std::nullopt);
}

void Pyramid::build() {
    add<Quad>({.alpha = 0, .touchable = false}, Size{FRAME_WIDTH, FRAME_HEIGHT}, WHITE);
    const int a = drawValue(rng());
    const int b = drawValue(rng());
    addFloorOf({a + b}, 0)->setY(FRAME_HEIGHT - Block::BLOCK_HEIGHT);
    addFloorOf({a, b}, 0)->setY(FRAME_HEIGHT);
}

// Makes a centred floor and appends it to _floors, whose index therefore counts from the apex.
// `revealed` is the index of the block shown from the start. The caller must still set the height.
Ptr<Node> Pyramid::addFloorOf(const std::vector<int>& values, int revealed) {
    const int count = static_cast<int>(values.size());
    const auto floor = add<Node>();
    for (int i = 0; i < count; ++i) {
        const auto block = floor->add<Block>({.at = {Block::BLOCK_WIDTH * i, 0}});
        block->correctAnswer = values[i];
        if (i == revealed) {
            block->setType(Block::stoneOf(count));
            block->reveal();
            block->setTouchable(false);
        } else {
            block->setType(Block::BLANK_STONE);
            listenTo(*block);
        }
    }
    // The pivot is the middle of the floor's foot, so its Y is where it stands. Two blocks have
    // their pivot at 146 and, placed at 438, span 292 to 584.
    floor->setPivot({Block::BLOCK_WIDTH * count / 2, Block::BLOCK_HEIGHT});
    floor->setX(FRAME_WIDTH / 2);
    _floors.push_back(floor);
    return floor;
}

void Pyramid::listenTo(Block& block) {
    listen(block, TOUCH_ENDED, [this, &block] {
        // A solved block keeps its listener but is no longer blank, so its touches are dropped. A
        // pyramid made without a callback ignores them all.
        if (block.isBlank() && _onTouch) _onTouch(block);
    });
}

void Pyramid::addFloor(int blocks) {
    std::vector<int> above;
    // The floor above must be read before addFloorOf() appends the new one. It is the correct
    // answers that count here, not what the player typed.
    for (const Block* block : blocksOf(static_cast<int>(_floors.size()) - 1))
        above.push_back(block->correctAnswer);
    std::vector<int> values = floorBeneath(above, rng());
    values.resize(blocks);
    const auto floor = addFloorOf(values, 1);
    floor->setY(FRAME_HEIGHT + Block::BLOCK_HEIGHT);
    floor->setAlpha(0);
    const int count = static_cast<int>(_floors.size());
    for (int i = 0; i < count; ++i) {
        // The new floor is already counted, so with three floors the feet go to 392, 490 and 588,
        // the last being the bottom edge of the frame.
        tween(*_floors[i], RISE_TIME)
            .to(Y, FRAME_HEIGHT - Block::BLOCK_HEIGHT * (count - 1 - i))
            .to(ALPHA, 1)
            .ease(ease::cubicOut);
    }
}

std::vector<Block*> Pyramid::blocksOf(int floor) const {
    std::vector<Block*> blocks;
    for (const Ptr<Node>& child : _floors.at(floor)->children())
        blocks.push_back(static_cast<Block*>(child.get()));
    return blocks;
}

void Pyramid::setSelectedBlock(Block* block) {
    // The old block loses its glow first, so at most one block glows; null just clears the
    // selection.
    if (_selectedBlock) _selectedBlock->setSelected(false);
    _selectedBlock = block;
    if (block) block->setSelected(true);
}

void NumberBoard::build() {
    const Texture upstate = texture("icon_button");
    for (int k = 0; k < std::ssize(BUTTON_NAMES); ++k) {
        const std::string_view name = BUTTON_NAMES[k];
        const auto face = make<Node>();
        face->add<Image>(upstate);
        const Rect area{{}, face->bounds().size()};
        if (name == "backspace" || name == "minus") {
            face->add<Image>({.at = area.center(), .anchor = CENTER},
                             name == "backspace" ? "icon_delete" : "icon_minus")
                ->setFilter(KEY_OUTLINE);
        } else {
            // k / 4 takes off the non-digit key that ends each earlier row: k = 4 gives 4 + 1 - 1
            // = 4, and k = 10 gives 10 + 1 - 2 = 9. The last key, k = 11, is zero.
            const int digit = k == 11 ? 0 : k + 1 - k / 4;
            face->add<Text>(
                std::to_string(digit),
                TextStyle{.font = Font::score, .size = FONT_SIZE, .color = WHITE, .box = area.size()});
        }
        const auto key = add<Button>({.at = {(k % 4) * area.width, (k / 4) * area.height}}, face);
        // The captured name is a view into the constant BUTTON_NAMES, so it stays valid for as
        // long as the key exists.
        listen(*key, TRIGGERED, [this, name] { emit(SELECT_BUTTON, std::string(name)); });
        _keys.push_back(key);
    }
}

const Button& NumberBoard::key(std::string_view name) const {
    // _keys follows the order of BUTTON_NAMES, so an index into one fits the other. An unknown
    // name gives index 12, for which at() throws.
    return *_keys.at(std::ranges::find(BUTTON_NAMES, name) - BUTTON_NAMES.begin());
}

}  // namespace velko::numberpyramid
