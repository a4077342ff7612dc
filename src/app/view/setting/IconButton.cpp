/*
 * Builds the button's face from a fully transparent square with the picture fitted into it, so the
 * square and not the picture sets the size.
 */
#include "app/view/setting/IconButton.h"

#include "engine/display/Image.h"

namespace velko {
namespace {

Ptr<Node> makeFace(std::string_view icon, double side) {
    auto face = make<Quad>(Size{side, side}, Corners::all({.alpha = 0}));
    face->add<Image>(icon)->fitInto({0, 0, side, side});
    return face;
}

}  // namespace

IconButton::IconButton(std::string_view icon, double side) : Button(makeFace(icon, side)) {}

}  // namespace velko
