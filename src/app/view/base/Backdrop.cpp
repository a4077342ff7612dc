#include "app/view/base/Backdrop.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

constexpr double PAPER_BLUR = 2;

Ptr<Node> makePicture(const Backdrop& backdrop) {
    const Rect stage = stageRect();
    if (backdrop.gradient) return make<Quad>(stage.size(), *backdrop.gradient);

    auto picture = make<Image>(backdrop.texture);
    picture->place({.scale = backdrop.scale, .tint = backdrop.tint});
    const Point slack{stage.width - picture->width(), stage.height - picture->height()};
    const double x = std::trunc(slack.x / 2);
    switch (backdrop.fit) {
        case Fit::top: picture->setPosition({x, 0}); break;
        case Fit::center: picture->setPosition({x, std::trunc(slack.y / 2)}); break;
        case Fit::bottom: picture->setPosition({x, slack.y}); break;
        case Fit::tiled: picture->tile(stage.size() * (1 / backdrop.scale)); break;
        case Fit::stretched: picture->setSize(stage.size() * (1 / backdrop.scale)); break;
    }
    return picture;
}

}  // namespace

Ptr<Node> makeBackdrop(const Backdrop& backdrop) {
    auto layer = make<Node>();
    layer->setTouchable(false);
    layer->addChild(makePicture(backdrop));
    if (backdrop.veil) layer->add<Quad>(stageRect().size(), *backdrop.veil);
    return layer;
}

Ptr<Node> makePaper(const Paper& paper) {
    auto layer = make<Node>();
    layer->setTouchable(false);
    layer->setClipRect(stageRect());
    // Larger than the screen, because a blur fades out toward its edges; the sheet's corner stays at the
    // screen's, so that a paper drawn one screen large shows whole and no seam of its copies comes on screen.
    const Rect area = stageRect().inflated(4 * PAPER_BLUR);
    const auto sheet = layer->add<Image>({.at = area.origin(), .tint = paper.tint}, paper.texture);
    sheet->tile(area.size(), stageRect().origin() - area.origin());
    sheet->setFilter(Filter::blur(PAPER_BLUR));
    return layer;
}

}  // namespace velko
