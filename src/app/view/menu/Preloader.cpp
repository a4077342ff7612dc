/*
 * Draws the title over a plain background and a bar whose fill widens with the progress, starting
 * from nothing.
 */
#include "app/view/menu/Preloader.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko {
namespace {

constexpr int BAR_X = 240;
constexpr int BAR_Y = 40;  ///< from the bottom of the screen
constexpr int BAR_WIDTH = 800;
constexpr int BAR_HEIGHT = 80;
constexpr Color BACKGROUND_COLOR = 0xFFFF00;
constexpr Color FILL_COLOR = 0x00FF00;
constexpr Stroke BORDER{.color = 0x008000, .width = 4};

}  // namespace

void Preloader::build() {
    // On a screen 720 high the bar starts at 720 - 40 - 80 = 600, and the title is centred at 300,
    // halfway down the space above it.
    const Rect bar{BAR_X, scaledHeight() - BAR_Y - BAR_HEIGHT, BAR_WIDTH, BAR_HEIGHT};
    add<Quad>(engine().stageSize(), BACKGROUND_COLOR);
    add<Image>({.at = {stageCenter().x, std::floor(bar.y / 2)}, .anchor = CENTER}, "title");
    _fill = add<Quad>({.at = bar.origin()}, Size{0, BAR_HEIGHT}, FILL_COLOR);
    // Added last, so the border stays visible over the growing fill.
    add<Shape>()->stroke(Path::rect(bar), BORDER);
}

void Preloader::update(double ratio) {
    _fill->setSize({std::floor(BAR_WIDTH * ratio), BAR_HEIGHT});
}

}  // namespace velko
