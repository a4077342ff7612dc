#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::numberpyramid {

/// The pad sent the name of a pressed key.
inline constexpr Event<std::string> SELECT_BUTTON{"select_button"};

/// One number block: a stone, and on it the number it stands for or what the player typed. Its origin is its
/// top-left corner.
class Block : public Node {
public:
    enum Stone { BLANK_STONE = -1, EVEN_STONE = 0, ODD_STONE = 1 };

    static constexpr double BLOCK_WIDTH = 146;
    static constexpr double BLOCK_HEIGHT = 98;
    static constexpr double FONT_SIZE = 48;

    /// The stone of a floor of so many blocks.
    static Stone stoneOf(int blocks) { return blocks % 2 == 1 ? ODD_STONE : EVEN_STONE; }

    int correctAnswer = 0;

    /// None while it was never set: then the blank stone shows.
    std::optional<Stone> type() const { return _type; }
    void setType(Stone type);
    bool isBlank() const { return _type == BLANK_STONE; }

    const std::string& entry() const { return _numberText->text(); }
    void setEntry(std::string entry);
    /// Shows the number it stands for.
    void reveal();

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    const Text& numberText() const { return *_numberText; }
    /// The whole stone takes touches.
    std::optional<Rect> content() const override { return Rect{0, 0, BLOCK_WIDTH, BLOCK_HEIGHT}; }

private:
    void build() override;

    std::optional<Stone> _type;
    bool _selected = false;
    std::array<Ptr<Image>, 3> _stones;  ///< even, odd, blank
    Ptr<Text> _numberText;
};

/// The floors of blocks, from the apex down, within a frame six blocks wide and six high whose top-left
/// corner is its origin. Every floor is centred on the frame, and the bottom floor stands on its bottom edge.
class Pyramid : public Node {
public:
    static constexpr int PYRAMID_ROWS = 6;
    static constexpr double FRAME_WIDTH = PYRAMID_ROWS * Block::BLOCK_WIDTH;
    static constexpr double FRAME_HEIGHT = PYRAMID_ROWS * Block::BLOCK_HEIGHT;
    static constexpr Seconds RISE_TIME = 0.5s;

    /// `onTouch` hears a touch that ended on a blank block, where it began.
    explicit Pyramid(std::function<void(Block&)> onTouch = {}) : _onTouch(std::move(onTouch)) {}

    /// Adds a bottom floor of so many blocks, one more than the floor above, and lets it rise in.
    void addFloor(int blocks);

    const std::vector<Ptr<Node>>& floors() const { return _floors; }
    /// Of floor `floor`, from the left.
    std::vector<Block*> blocksOf(int floor) const;
    Block* selectedBlock() const { return _selectedBlock; }
    void setSelectedBlock(Block* block);

private:
    void build() override;
    Ptr<Node> addFloorOf(const std::vector<int>& values, int revealed);
    void listenTo(Block& block);

    std::function<void(Block&)> _onTouch;
    std::vector<Ptr<Node>> _floors;
    Block* _selectedBlock = nullptr;
};

/// The number pad: twelve keys in four columns and three rows, without gaps. A pressed key sends
/// `SELECT_BUTTON` with its name.
class NumberBoard : public Node {
public:
    static constexpr double FONT_SIZE = 48;
    static constexpr std::array<std::string_view, 12> BUTTON_NAMES{
        "one", "two", "three", "backspace", "four", "five", "six", "minus", "seven", "eight", "nine", "zero"};

    const Button& key(std::string_view name) const;

private:
    void build() override;

    std::vector<Ptr<Button>> _keys;
};

}  // namespace velko::numberpyramid
