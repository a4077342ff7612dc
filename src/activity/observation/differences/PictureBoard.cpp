/*
 * Builds one board from a scene's base image and cutouts, and turns taps into item-select events.
 * Tapping changes nothing here: the ring is drawn when correctAnswerHandler is called, so a find
 * can be marked on a board that was not tapped. Cutouts are created in build, which must have run
 * before a piece is looked up or marked.
 */
#include "PictureBoard.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::differences {
namespace {

constexpr Color ANSWER_COLOR = 0xFFFF00;
constexpr double ANSWER_THICKNESS = 10;

}  // namespace

PictureBoard::PictureBoard(BoardType type, const SceneTable& scene, std::vector<int> pieces,
                           std::vector<int> targets)
    : _boardType(type), _scene(scene), _pieces(std::move(pieces)), _targets(std::move(targets)) {}

void PictureBoard::build() {
    Node& container = *add<Node>();
    container.add<Image>(texture(textureName(_scene.name(), BASE_IMAGE)));
    listen(container, TOUCH_ENDED, [this](const Touch& touch) {
        emit(ITEM_SELECT, {.type = ItemSelect::Type::wrongAnswer, .location = touch.position});
    });
    for (const int piece : _pieces) addCutout(piece, (std::ranges::find(_targets, piece) != _targets.end()));
}

void PictureBoard::addCutout(int piece, bool chosen) {
    std::string picture = baseName(piece);
    if (chosen && _boardType == BoardType::target) {
        // Variants must be numbered from 1 without gaps, because the number is drawn from their
        // count: with three, the suffix is 1, 2 or 3.
        picture = variantName(piece, 1 + rng().below(_scene.variantCount(piece)));
    }
    Ptr<Image> image = add<Image>({.at = _scene.positionOf(picture), .touchable = chosen},
                                  texture(textureName(_scene.name(), picture)));
    if (chosen) {
        listen(*image, TOUCH_ENDED, [this, piece] {
            emit(ITEM_SELECT, {.type = ItemSelect::Type::correctAnswer, .piece = piece});
        });
    }
    // The image is moved away last, since the listener above still needs it.
    _cutouts.push_back({piece, std::move(image)});
}

const PictureBoard::Cutout& PictureBoard::cutout(int piece) const {
    // The piece must have a cutout, as the search result is dereferenced directly.
    return *std::ranges::find(_cutouts, piece, &Cutout::piece);
}

bool PictureBoard::isFound(int piece) const {
    return (std::ranges::find(_found, piece) != _found.end());
}

void PictureBoard::correctAnswerHandler(int piece) {
    // Repeated calls and pieces that are not targets leave the board unchanged, so a piece gets
    // one ring at most.
    if (isFound(piece) || std::ranges::find(_targets, piece) == _targets.end()) return;
    _found.push_back(piece);
    Image& picture = *cutout(piece).picture;
    picture.setTouchable(false);
    const Rect box = picture.boundsIn(*this);
    const Point center{box.x + std::floor(box.width / 2), box.y + std::floor(box.height / 2)};
    Shape& ring = *add<Shape>({.touchable = false});
    ring.stroke(Path::circle(center, ANSWER_RADIUS), {.color = ANSWER_COLOR, .width = ANSWER_THICKNESS});
    ring.setFilter(Filter::dropShadow());
}

}  // namespace velko::differences
