#pragma once

#include "Pattern.h"
#include "engine/display/PixelBuffer.h"

namespace velko::zazovazevoda {

/// The picture to be made: one half of a pattern beside its mirror image, on a white card, with the fold line
/// on their seam. Its origin is at its centre.
class Photo : public Node {
public:
    static constexpr double VLINE_THICKNESS = 8;

    using Node::draw;
    /// Swatch 0 for cells that are blank.
    void draw(const Pattern& pattern, const std::vector<Texture>& palette);
    void showFoldLine(bool shown) { _vline->setVisible(shown); }

protected:
    void build() override;

private:
    Ptr<PixelImage> _half;
    Ptr<Node> _vline;
};

}  // namespace velko::zazovazevoda
