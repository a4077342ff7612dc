/*
 * Builds a strip across the stage with a piggy of the kind introduced, its text, and a button that
 * takes the whole bar away.
 */
#include "HelpBar.h"

#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::lastpiggy {
namespace {

constexpr Color SOIL_COLOR = 0x725901;
constexpr double SOIL_OPACITY = 0.85;
constexpr Rect TEXT_BOX{192, 48, 896, 96};
constexpr TextStyle HELP_STYLE{.font = Font::label, .size = 28, .color = WHITE, .box = TEXT_BOX.size()};

Ptr<Node> makeOkFace() {
    auto face = make<Image>("tile_grass");
    // The label gets the whole face as its box, not that of the help text.
    TextStyle style = HELP_STYLE;
    style.box = face->size();
    face->add<Text>("확인", style);
    return face;
}

}  // namespace

HelpBar::HelpBar(const Help& help) {
    // Starting one tile above the centre and two tiles high, the strip lies centred on the stage.
    setY(stageCenter().y - TILE_SIZE);
    add<Image>({.alpha = SOIL_OPACITY, .tint = SOIL_COLOR}, "tile_soil")
        ->tile({stageRect().width, 2 * TILE_SIZE});
    add<Piggy>({.at = {TILE_SIZE, TILE_SIZE}}, help.kind);
    add<Text>({.at = TEXT_BOX.origin()}, help.text, HELP_STYLE);
    const auto ok = add<Button>({.at = TEXT_BOX.at(TOP_RIGHT)}, makeOkFace());
    listen(*ok, TRIGGERED, [this] { removeFromParent(); });
}

}  // namespace velko::lastpiggy
