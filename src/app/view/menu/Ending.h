#pragma once

#include <deque>
#include <vector>

#include "engine/Random.h"
#include "engine/audio/Sound.h"
#include "engine/display/Node.h"
#include "engine/display/Texture.h"

namespace velko {

class Balloon;

/// The balloon finale: ten seconds of popping balloons, half of which hide a flower. It is shown over a game,
/// whose assets then hide the application's, so make it beforehand.
class Ending : public Node {
public:
    /// The time is over; the payload is the number of flowers found.
    static constexpr Event<int> FINISH{"finish"};

    void play();

protected:
    void build() override;

private:
    void fillPool();
    void hideFlowers();
    void release(int number);
    void pop(Balloon& balloon);
    void flyFlower(Point from);
    void takeBack(Balloon& balloon);
    void finish();

    std::deque<Ptr<Balloon>> _pool;  ///< the front one is released next
    std::vector<Ptr<Balloon>> _inFlight;
    Ring<Texture> _flowers;
    Sound _popSound;
    Sound _flowerSound;
    int _score = 0;
};

}  // namespace velko
