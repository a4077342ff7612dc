#pragma once

#include <vector>

#include "SceneTable.h"
#include "engine/display/Image.h"

namespace velko::differences {

enum class BoardType { source, target };

/// A tap on a board: on a difference not yet found, or on any other point of the picture.
struct ItemSelect {
    enum class Type { correctAnswer, wrongAnswer };
    Type type = Type::wrongAnswer;
    /// Of the difference found.
    int piece = 0;
    /// Of a miss, in stage space.
    Point location;
};
inline constexpr Event<ItemSelect> ITEM_SELECT{"item_select"};

/// One of the two copies of a scene: the scene's "source" with every piece over it. The source board draws
/// each piece as it is; the target board draws a variant in place of each chosen piece. Only the chosen
/// pieces not yet found take touches, over the whole rectangle of their picture; a touch anywhere else on the
/// picture is a miss.
class PictureBoard : public Node {
public:
    static constexpr double BOARD_WIDTH = 640;
    static constexpr double BOARD_HEIGHT = 720;
    static constexpr double ANSWER_RADIUS = 30;

    /// `pieces` in drawing order; `targets` are the chosen ones.
    PictureBoard(BoardType type, const SceneTable& scene, std::vector<int> pieces, std::vector<int> targets);

    /// Rings the difference on this board and makes it untouchable.
    void correctAnswerHandler(int piece);

    struct Cutout {
        int piece = 0;
        Ptr<Image> picture;
    };
    /// In drawing order.
    const std::vector<Cutout>& cutouts() const { return _cutouts; }
    const Cutout& cutout(int piece) const;
    bool isFound(int piece) const;

private:
    void build() override;
    void addCutout(int piece, bool chosen);

    BoardType _boardType;
    SceneTable _scene;
    std::vector<int> _pieces;
    std::vector<int> _targets;
    std::vector<int> _found;
    std::vector<Cutout> _cutouts;
};

}  // namespace velko::differences
