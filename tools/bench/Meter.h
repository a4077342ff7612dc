#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "bench/ReferenceScene.h"
#include "drive/Driver.h"
#include "host/graphics/Camera.h"

namespace velko::bench {

/// Runs the application, signed in, and takes the measure of its frames. It draws every frame and times one
/// now and then, drawn whole right after the reference scene, so that whatever else the machine is doing
/// slows both alike.
class Meter {
public:
    using Clock = std::chrono::steady_clock;

    /// Starting the application counts as the first launch.
    Meter();

    Driver& driver() { return _driver; }
    /// Times `open` up to the end of the first frame after it, and forgets all earlier frames.
    void launch(const Action& open);
    /// Runs and draws frames at the frame rate for `time`, as a window does while somebody looks.
    void watch(Clock::duration time);
    Figures figures() const;

private:
    struct Samples {
        std::vector<double> logicMs, renderMs, referenceMs, drawCalls;
    };

    void runFrame(const Action& logic);
    void sampleRendering();

    std::optional<Clock::time_point> _launchBegan = Clock::now();
    Driver _driver{{.signedIn = true}};
    host::Camera _camera;
    std::optional<ReferenceScene> _reference;
    Samples _samples;
    double _launchMs = 0;
    Driver::Hooked _hooked;
};

/// A line of the kernel's account of this process, such as "VmRSS", in megabytes.
double memoryMb(const std::string& field);

}  // namespace velko::bench
