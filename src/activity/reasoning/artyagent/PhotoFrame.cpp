/*
 * Shows one picture as a framed card: shadow, frame and background, with the pieces that the
 * board's set-up composes on top. `loadSetup` makes the set-up, and `setSetup` must hand it over
 * before `init`, which clears the old pieces and so can run again for another picture. Swinging
 * turns the whole node and leaves the pieces alone.
 */
#include "PhotoFrame.h"

#include <cmath>

#include "app/view/base/GameFolder.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/motion/Timeline.h"

namespace velko::artyagent {
namespace {

constexpr Color FRAME_COLOR = 0xFFFDF7;
constexpr Color SHADOW_COLOR = 0x3A2A1E;
constexpr double SHADOW_OFFSET = 10;
constexpr double SHADOW_ALPHA = 0.3;

}  // namespace

std::shared_ptr<const PictureSetup> loadSetup(const std::string& picture) {
    const std::string prefix = picture + "_";
    std::vector<std::string> names;
    // The set-up works with bare piece names: for "ghost", the texture "ghost_base_2" becomes
    // "base_2".
    for (const std::string& name : assets().textureNames(prefix)) names.push_back(name.substr(prefix.size()));
    return std::make_shared<const PictureSetup>(Asset::read(dataXML(), picture), names, rng());
}

void PhotoFrame::build() {
    add<Quad>({.at = {SHADOW_OFFSET, SHADOW_OFFSET}, .alpha = SHADOW_ALPHA}, Size{BOARD_SIZE, BOARD_SIZE},
              SHADOW_COLOR);
    add<Quad>(Size{BOARD_SIZE, BOARD_SIZE}, FRAME_COLOR);
    const double inner = BOARD_SIZE - 2 * BORDER_SIZE;
    _bg = add<Quad>({.at = {BORDER_SIZE, BORDER_SIZE}}, Size{inner, inner});
    // Stays at the frame's origin, unlike `_bg`, because the pieces' positions already count the
    // border.
    _container = add<Node>();
    // Each frame keeps its own beat, so that a row of them never swings in step.
    _step = Seconds(0.4 + std::ceil(rng().uniform() * 3) / 10);
}

void PhotoFrame::init(const std::vector<int>& wrongList) {
    _isCorrect = wrongList.empty();
    _container->removeChildren();
    _pieces.clear();
    _bg->setColor(_setup->asset.bgcolor);
    for (const SubTexture* piece : _setup->compose(wrongList, rng())) {
        _container->add<Image>({.at = piece->at}, _setup->asset.textureName(piece->name));
        _pieces.push_back(piece->name);
    }
}

// A full swing is four equal steps, so a `_step` of 0.6 s makes 2.4 s. The old timeline is
// cancelled first, or two would turn the frame at once.
void PhotoFrame::swing(bool on) {
    _timeline.cancel();
    if (!on) return setRotation(0);
    setRotation(0);
    Timeline& swing = timeline();
    swing.add(*this, _step).to(ROTATION, ANGLE).ease(ease::linear);
    swing.add(*this, _step).to(ROTATION, 0).ease(ease::linear);
    swing.add(*this, _step).to(ROTATION, -ANGLE).ease(ease::linear);
    swing.add(*this, _step).to(ROTATION, 0).ease(ease::linear);
    swing.repeat();
    _timeline = swing;
}

std::vector<std::string> PhotoFrame::pieceNames() const {
    return _pieces;
}

}  // namespace velko::artyagent
