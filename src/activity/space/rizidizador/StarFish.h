#pragma once

#include "engine/display/Image.h"

namespace velko::rizidizador {

/// A starfish in a bubble, which pulses for as long as it lies on the beach. Each new one takes the next of
/// the pictures "starfish_", for the title and the play alike.
class StarFish : public Node {
public:
    void stop() { _pulse.cancel(); }

private:
    void build() override;

    Ptr<Image> _starfish;
    Task _pulse;
};

}  // namespace velko::rizidizador
