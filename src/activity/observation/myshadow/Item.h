#pragma once

#include <string>

#include "engine/display/Image.h"

namespace velko::myshadow {

/// One picture of a category, standing on its feet: a figure on the stage, or a coloured silhouette to drag.
class Item : public Node {
public:
    static constexpr double MAX_SIZE = 256;

    Item(std::string id, bool isShadow);

    /// The texture's name; two items show one picture exactly when their ids are equal.
    const std::string& id() const { return _id; }
    bool isShadow() const { return _isShadow; }
    void setShadowColor(Color color);
    Color shadowColor() const { return _shadowColor; }
    /// Of the picture alone, without the shadow that it casts.
    double pictureWidth() const { return _picture->width(); }
    /// Gives a figure its shadow, cast slantwise on the stage at its feet.
    void reveal();

    /// A silhouette's home on the ring.
    Point origin;
    bool hasShadow = false;

private:
    void build() override;

    std::string _id;
    bool _isShadow;
    Color _shadowColor = BLACK;
    Ptr<Image> _cast;
    Ptr<Image> _silhouette;
    Ptr<Image> _picture;
};

}  // namespace velko::myshadow
