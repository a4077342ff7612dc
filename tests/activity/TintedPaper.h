#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko {

/// A colour as a tint shows it: each channel multiplied by the tint's.
inline Color tinted(Color colour, Color tint) {
    Color out = 0;
    for (const int shift : {16, 8, 0}) {
        const int channel = (((colour >> shift) & 0xFF) * ((tint >> shift) & 0xFF) + 127) / 255;
        out |= static_cast<Color>(channel) << shift;
    }
    return out;
}

/// How many points of `paper`, one every 2 units, `tint` turns nearer than `near` to one of `colours`: none
/// where a print of the game's world must hold nothing a child could take for what bears those colours.
inline int pointsTintedNear(const Texture& paper, Color tint, std::span<const Color> colours, double near) {
    int alike = 0;
    for (double y = 1; y < paper.height(); y += 2) {
        for (double x = 1; x < paper.width(); x += 2) {
            const Color colour = tinted(shadeAt(paper, {x, y}).color, tint);
            alike += std::ranges::any_of(colours,
                                         [&](Color other) { return colourDistance(colour, other) < near; });
        }
    }
    return alike;
}

/// That the first scene of the game's tutorial lies, at each design height, on its paper in `tint`, printed
/// in greys alone, no pixel's channels more than `spread` apart: light and shade that the tint alone colours.
inline void expectTheTutorialsPaperGrey(const std::string& game, Color tint, int spread) {
    inTutorialAtEachHeight(game, 1, [&](Driver& driver, const BaseInstruction& tutorial, double) {
        const std::vector<const Image*> papers = picturesIn(driver, tutorial, "paper");
        const Image* paper = papers.empty() ? nullptr : papers.back();
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->tint(), tint);
        int tinged = 0;
        forEachSolidPixel(paper->texture(), 1, [&](const std::array<int, 3>& rgb) {
            const auto [lowest, highest] = std::minmax({rgb[0], rgb[1], rgb[2]});
            tinged += highest - lowest > spread;
        });
        EXPECT_EQ(tinged, 0);
    });
}

}  // namespace velko
