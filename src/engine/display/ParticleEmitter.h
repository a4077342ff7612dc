#pragma once

#include <vector>

#include "engine/display/Node.h"
#include "engine/display/Texture.h"

namespace pugi {
class xml_node;
}

namespace velko {

/// What an emitter sends out. Lengths are in the emitter's own units, times in seconds.
struct ParticleConfig {
    /// Each particle draws its own value from this range.
    struct Range {
        double min = 0;
        double max = 0;
    };
    struct Look {
        double scale = 1;  ///< of the texture
        Shade shade;
    };

    double rate = 0;  ///< particles a second
    Range life;
    Range speed;
    Range angle;  ///< degrees, clockwise from +x
    /// The box around the emitter's origin in which particles are born.
    Size source;
    /// A particle turns evenly from the one into the other.
    Look birth;
    Look death;

    /// Throws a `DataError` unless rate and life are positive. The form is shown in docs/making-content.md.
    static ParticleConfig parse(pugi::xml_node emitter);
};

/// Sends out a steady stream of small pictures while it is on the stage: a wake, a jet, sparks. They fly in
/// the emitter's own space, so they follow it. Like any effect they have no bounds and take no touches.
class ParticleEmitter : public Node {
public:
    struct Particle {
        Point origin;
        Point velocity;
        double life = 0;
        double age = 0;

        Point position() const { return origin + velocity * age; }
    };

    ParticleEmitter(const ParticleConfig& config, Texture texture);
    /// From the XML file and the texture of that name in the current assets.
    explicit ParticleEmitter(std::string_view name);

    /// Oldest first.
    const std::vector<Particle>& particles() const { return _particles; }

    void draw(Painter& painter) const override;

protected:
    void build() override;

private:
    void advance();
    Particle spawn(double age) const;

    ParticleConfig _config;
    Texture _texture;
    std::vector<Particle> _particles;
    double _sinceBirth = 0;  ///< seconds since the youngest particle was due
};

}  // namespace velko
