#pragma once

#include "engine/display/Node.h"
#include "engine/input/Touch.h"

namespace velko {

class Shape;

/// A window onto a taller `body`, moved up and down by dragging, with inertia, and by the wheel. A drag
/// cancels the tap that began it, and a press on a moving view only stops it. Its whole area takes touches.
class ScrollView : public Node {
public:
    /// `bottomMargin` is kept free below the lowest child of the body.
    explicit ScrollView(Size size, double bottomMargin = 0) : _size(size), _bottomMargin(bottomMargin) {}

    /// The parent of what scrolls.
    Node& body() { return *_body; }
    Size size() const { return _size; }

    /// How far the body's top lies above the view's.
    double offset() const { return -_body->y(); }
    /// Goes there at once, or as near as the body allows, and rests.
    void scrollTo(double offset);
    /// Being dragged, or still coasting.
    bool isScrolling() const { return _dragging || _speed != 0; }

    Node* hitTest(Point local) override;
    std::optional<Rect> content() const override { return Rect{{}, _size}; }

protected:
    void build() override;
    virtual double bodyHeight() const;
    virtual void onScrolled() {}

private:
    double maxOffset() const;
    void setOffset(double offset);
    void drag(const Touch& touch);
    void advance();
    void showThumb();

    Size _size;
    double _bottomMargin;
    Ptr<Node> _body;
    Ptr<Shape> _thumb;
    std::uint64_t _measuredRevision = 0;
    double _lastOffset = 0;
    double _speed = 0;  ///< design units a frame
    bool _dragging = false;
};

}  // namespace velko
