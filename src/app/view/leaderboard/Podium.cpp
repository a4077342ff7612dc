/*
 * Lays out a stand with three medals and a score under each; later updates change only the scores'
 * texts. `_scores` follows the order of `STEPS`, gold, silver, bronze, which is why `update` needs
 * the best record first.
 */
#include "app/view/leaderboard/Podium.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double STAND_Y = 108;

// The text boxes start at different heights but all end at y = 270.
constexpr struct {
    const char* medal;
    Point medalPosition;
    Rect textBox;
} STEPS[] = {
    {"icon_gold", {188, 0}, {158, 145, 164, 125}},
    {"icon_silver", {34, 48}, {7, 185, 151, 85}},
    {"icon_bronze", {342, 73}, {322, 209, 151, 61}},
};

}  // namespace

Podium::Podium(const AssetManager& pictures) {
    add<Image>({.at = {0, STAND_Y}}, pictures.texture("podium"));
    for (const auto& [medal, medalPosition, textBox] : STEPS) {
        add<Image>({.at = medalPosition}, pictures.texture(medal));
        _scores.push_back(
            add<Text>({.at = textBox.origin()}, "0",
                      TextStyle{.font = Font::label, .size = 36, .color = WHITE, .box = textBox.size()}));
    }
}

// Records past the third are ignored, and a step shows 0 until its first record.
void Podium::update(const std::vector<PlayRecord>& records) {
    for (std::size_t place = 0; place < records.size() && place < _scores.size(); ++place) {
        _scores[place]->setText(std::to_string(records[place].score));
    }
}

}  // namespace velko
