/*
 * Reads an emitter's settings from XML, then moves and draws its stream of particles. build()
 * hands advance() to eachFrame(); it ages the particles, adds those that have fallen due and
 * removes the spent ones. A particle keeps only its birth point, velocity, life and age, from
 * which draw() works out its place, size and colour.
 */
#include "engine/display/ParticleEmitter.h"

#include <pugixml.hpp>

#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "engine/render/Painter.h"

namespace velko {
namespace {

ParticleConfig::Range parseRange(pugi::xml_node range) {
    return {range.attribute("min").as_double(), range.attribute("max").as_double()};
}

// A missing element or attribute falls back to the texture's own size, white and full opacity.
ParticleConfig::Look parseLook(pugi::xml_node look) {
    return {look.attribute("scale").as_double(1),
            {look.attribute("color").as_uint(WHITE), look.attribute("alpha").as_double(1)}};
}

double drawFrom(const ParticleConfig::Range& range) {
    return rng().uniform(range.min, range.max);
}

}  // namespace

ParticleConfig ParticleConfig::parse(pugi::xml_node emitter) {
    const pugi::xml_node source = emitter.child("source");
    const ParticleConfig config{
        .rate = emitter.attribute("rate").as_double(),
        .life = parseRange(emitter.child("life")),
        .speed = parseRange(emitter.child("speed")),
        .angle = parseRange(emitter.child("angle")),
        .source = {source.attribute("width").as_double(), source.attribute("height").as_double()},
        .birth = parseLook(emitter.child("birth")),
        .death = parseLook(emitter.child("death")),
    };
    // advance() divides by the rate and draw() by the life, so neither may be zero.
    if (config.rate <= 0 || config.life.min <= 0 || config.life.max <= 0)
        throw DataError("a particle emitter needs a positive rate and life");
    return config;
}

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, Texture texture)
    : _config(config), _texture(std::move(texture)) {}

ParticleEmitter::ParticleEmitter(std::string_view name)
    : ParticleEmitter(ParticleConfig::parse(assets().xml(name)), texture(name)) {}

void ParticleEmitter::build() {
    eachFrame([this] { advance(); });
}

void ParticleEmitter::advance() {
    // Comes before the births, as spawn() already gives newcomers their age.
    for (Particle& particle : _particles) particle.age += FRAME_TIME.count();
    // Those that were due in mid-frame have flown a little already, or the stream would come in clumps.
    const double interval = 1 / _config.rate;
    _sinceBirth += FRAME_TIME.count();
    while (_sinceBirth >= interval) {
        _sinceBirth -= interval;
        // At a rate of 100 and a frame of 0.025 s, the first frame makes particles aged 0.015 and
        // 0.005 and carries 0.005 over. Falling ages keep the list oldest first.
        _particles.push_back(spawn(_sinceBirth));
    }
    // Leaves every age below its life, so the share in draw() stays under 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    invalidate();
}

ParticleEmitter::Particle ParticleEmitter::spawn(double age) const {
    const double heading = radians(drawFrom(_config.angle));
    return {.origin = Rect::around({}, _config.source).at({rng().uniform(), rng().uniform()}),
            .velocity = Point::polar(drawFrom(_config.speed), heading),
            .life = drawFrom(_config.life),
            .age = age};
}

void ParticleEmitter::draw(Painter& painter) const {
    if (!_texture) return;
    const Painter::State own = painter.state();
    // Centred on the origin, so that a particle scales about its middle.
    const Rect box = Rect::around({}, _texture.size());
    const Brush brush = Brush::picture(_texture, box.origin());
    for (const Particle& particle : _particles) {
        const double share = particle.age / particle.life;
        // From scale 1 to 3, age 0.5 of life 2 is a share of 0.25 and gives 1.5.
        const double scale = std::lerp(_config.birth.scale, _config.death.scale, share);
        painter.setState(own.nested(Matrix::translation(particle.position()) * Matrix::scaling(scale, scale),
                                    mix(_config.birth.shade, _config.death.shade, share), {}));
        painter.box(box, Corners::all({}), brush);
    }
    painter.setState(own);
}

}  // namespace velko
