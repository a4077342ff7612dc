#pragma once

#include "engine/display/Clip.h"

namespace velko::zidozadudavire {

/// The acrobat. Its origin is between his feet.
class Hero : public Node {
public:
    static constexpr double FPS = 24;

    void idle();
    void run();
    bool isRunning() const { return _run->visible(); }
    double height() const { return _idle->size().height; }

private:
    void build() override;

    Ptr<Clip> _idle;
    Ptr<Clip> _run;
};

}  // namespace velko::zidozadudavire
