#pragma once

#include "Drum.h"
#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"

namespace velko::memoryartist {

inline constexpr int NO_DRUMS = 5;

/// The notes of a play: ten rounds of the five drums, each round shuffled so that no drum keeps its place.
std::vector<int> makeNotes(Random& random);

/// Five drums play the first notes of the play's list, one more each level; the player repeats them, and each
/// right note sends the goat one bridge up its tower. Each tap is reported as a step, and the turn as the
/// level: right to the end, or wrong at the first wrong drum.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Level 1, and every deal of a tutorial's demo, makes a new list of notes.
    void prepare(int level) override;
    /// Stills a sequence that is still playing.
    void stop() override;
    void clearGame() override;

    const std::vector<int>& notes() const { return _notes; }
    /// How many notes the player has repeated in this turn.
    int repeated() const { return static_cast<int>(_input.size()); }
    bool isTurnOpen() const { return isPlaying() && _turnOpen; }
    const Drum& drum(int index) const { return *_drums.at(index); }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;
    void waitForPlay();
    void onSelectDrum(Drum& drum);

    int _level = 1;
    std::vector<int> _notes;
    std::vector<int> _input;
    std::string _listen;
    std::string _repeat;
    std::vector<Ptr<Drum>> _drums;
    Ptr<Node> _items;
    Ptr<PlayGround> _playground;
    Ptr<Text> _notice;
    Ptr<Image> _wrong;
    bool _turnOpen = false;
    Scope _sequence{this};
};

}  // namespace velko::memoryartist
