#pragma once

#include "engine/display/Node.h"

namespace velko {

class Quad;

/// The start-up screen: the title picture above a progress bar.
class Preloader : public Node {
public:
    /// `ratio` runs from 0 to 1.
    void update(double ratio);

protected:
    void build() override;

private:
    Ptr<Quad> _fill;
};

}  // namespace velko
