#pragma once

#include "Flight.h"
#include "engine/display/Clip.h"

namespace velko::feedingbee {

/// A bee beating its wings, which flies as its `Flight` says, one step a call of `update`.
class Bee : public Clip {
public:
    static constexpr double FRAME_RATE = 60;

    Bee(std::string_view frames, Random& random);

    /// Sets up the first leg, out of sight.
    void init();
    void update();

    bool isFeeded() const { return _isFeeded; }
    void setFeeded(bool fed) { _isFeeded = fed; }
    const Flight& flight() const { return *_flight; }

private:
    void build() override;
    void show();

    Random& _random;
    std::optional<Flight> _flight;
    bool _isFeeded = false;
};

}  // namespace velko::feedingbee
