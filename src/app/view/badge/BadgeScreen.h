#pragma once

#include <vector>

#include "engine/display/Node.h"

namespace velko {

/// The honey strip: a bee on its way to the honeypot, one unit further for each honey point. Its anchor is
/// the middle of its top edge.
class BadgeScreen : public Node {
public:
    /// `dotori` is the honey in the pot that is being filled.
    void update(int dotori) { _bee->setX(dotori); }
    /// The bee and the honeypot, in stage space.
    std::vector<Rect> getItemBounds() const { return {_bee->stageBounds(), _honeypot->stageBounds()}; }

protected:
    void build() override;

private:
    Ptr<Node> _honeypot;
    Ptr<Node> _bee;
};

}  // namespace velko
