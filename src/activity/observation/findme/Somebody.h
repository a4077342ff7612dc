#pragma once

#include <array>

#include "engine/Grid.h"
#include "engine/display/Clip.h"

namespace velko::findme {

/// What a walker is doing; the hero never points.
enum class Pose { idle, left, right, pointLeft, pointRight };

/// One walker of the crowd: a clip for each pose, of which one shows. Its position is the point where it
/// stands.
class Somebody : public Node {
public:
    static constexpr double DEFAULT_FPS = 30;

    explicit Somebody(bool isHero) : _isHero(isHero) {}

    bool isHero() const { return _isHero; }
    Pose orientation() const { return _orientation; }
    /// Stops the clip of the old pose and plays that of the new one.
    void changeOrientation(Pose pose);

    /// The cell it stands on or has just left, and the one it heads for.
    Cell cell;
    Cell target;

private:
    void build() override;

    bool _isHero;
    Pose _orientation = Pose::idle;
    std::array<Ptr<Clip>, 5> _clips;
};

}  // namespace velko::findme
