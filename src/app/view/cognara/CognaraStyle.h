/*
 * Gathers the colours, measures, text styles and button style used across the analysis screen, all
 * inline so that several source files can include them without clashing definitions.
 */
#pragma once

#include <string>

#include "engine/display/Text.h"
#include "engine/ui/Button.h"

/// The look that the analysis screen's parts share.
namespace velko::cognara {

inline constexpr Color COLOR_PRIMARY = 0x1A237E;
inline constexpr Color COLOR_PRESSED = 0x283593;
inline constexpr Color COLOR_ACCENT = 0xFFD700;
inline constexpr Color COLOR_BG = 0xF5F5F5;
inline constexpr Color COLOR_TEXT_DARK = 0x212121;
inline constexpr Color COLOR_TEXT_LIGHT = 0x757575;

inline constexpr double MARGIN = 40;
inline constexpr double CARD_WIDTH = 1100;

inline constexpr TextStyle TITLE{Font::sans, 32, COLOR_PRIMARY};
// Takes its size from TITLE, so that the two stay equal when that changes.
inline constexpr TextStyle BOLD_TITLE{Font::sansBold, TITLE.size, COLOR_PRIMARY};
inline constexpr TextStyle SUBTITLE{Font::sans, 20, COLOR_TEXT_LIGHT};

// Returns a fresh style, so a caller can alter a field, such as the font or the colour, without
// touching other buttons.
inline ButtonStyle buttonStyle(Size size, std::string label, double fontSize) {
    return {.size = size,
            .color = COLOR_PRIMARY,
            .cornerRadius = 0,
            .label = std::move(label),
            .font = Font::sans,
            .fontSize = fontSize,
            .raised = false};
}

}  // namespace velko::cognara
