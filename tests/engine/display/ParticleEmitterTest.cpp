/*
 * Parses an emitter from inline XML, steps the engine one frame at a time, and checks the stream
 * of particles that results. A second test covers the parsed looks and the configurations that are
 * refused.
 */
#include "engine/display/ParticleEmitter.h"

#include <pugixml.hpp>

#include "engine/EngineFixture.h"
#include "engine/assets/DataError.h"

namespace velko {
namespace {

ParticleConfig parsed(const char* text) {
    pugi::xml_document document;
    document.load_string(text);
    return ParticleConfig::parse(document.first_child());
}

constexpr const char* JET = R"(
    <emitter rate="90">
      <life min="0.5" max="0.5"/> <speed min="300" max="300"/> <angle min="180" max="180"/>
      <source height="20"/> <death scale="2" color="0x80C0FF" alpha="0"/>
    </emitter>)";

class ParticleEmitterTest : public EngineFixture {};

TEST_F(ParticleEmitterTest, SendsAnEvenStreamThatEndsWithTheParticlesLife) {
    const auto jet = stage.add<ParticleEmitter>(parsed(JET), Texture{});
    for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) engine.step();

    const auto& particles = jet->particles();
    // The run far outlasts the 0.5 s life, so births and deaths balance at 90 * 0.5 = 45.
    ASSERT_NEAR(particles.size(), 45, 1);
    for (std::size_t i = 1; i < particles.size(); ++i) {
        // Angle 180 sends particles to the left and the oldest come first, so each later one is
        // 300 / 90 = 3.33 further right.
        EXPECT_NEAR(particles[i].position().x - particles[i - 1].position().x, 300.0 / 90, 1e-6);
        EXPECT_LE(std::abs(particles[i].position().y), 10);
    }
    EXPECT_TRUE(jet->bounds().empty());
}

TEST(ParticleConfig, ReadsLooksAndRefusesAnEmitterThatCannotEmit) {
    EXPECT_EQ(parsed(JET).birth.shade, (Shade{WHITE, 1}));
    EXPECT_EQ(parsed(JET).death.shade, (Shade{0x80C0FF, 0}));
    // This one has no rate, and the next has no life.
    EXPECT_THROW(parsed(R"(<emitter><life min="1" max="1"/></emitter>)"), DataError);
    EXPECT_THROW(parsed(R"(<emitter rate="10"/>)"), DataError);
}

}  // namespace
}  // namespace velko
