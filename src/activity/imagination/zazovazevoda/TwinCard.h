#pragma once

#include "engine/display/Image.h"

namespace velko::zazovazevoda {

/// The right page of the sheet, with its origin on the fold, halfway down. It shows the print that the left
/// page leaves when it is folded over: the painting, mirrored.
class TwinCard : public Node {
public:
    /// The print is a view of the painting itself, so it always shows it as it stands.
    void makeCopy(const Texture& canvas);
    void showPrint(bool shown) { _image->setVisible(shown); }

protected:
    void build() override;

private:
    Ptr<Image> _image;
};

}  // namespace velko::zazovazevoda
