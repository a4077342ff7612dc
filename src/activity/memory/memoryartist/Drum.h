#pragma once

#include "engine/display/Image.h"

namespace velko::memoryartist {

/// A drum whose head is its colour. Played, it sounds its note, glows and sends a beam of its colour up the
/// screen, and takes no touch until the beam has fallen. Its position is the middle of its foot.
class Drum : public Node {
public:
    /// Its place among the drums, from 0; its note is one more.
    explicit Drum(int index) : _index(index) {}

    int index() const { return _index; }
    int note() const { return _index + 1; }
    void play();

private:
    void build() override;
    void setBeam(double height);

    int _index;
    Ptr<Image> _drum;
    Ptr<Quad> _beam;
};

}  // namespace velko::memoryartist
