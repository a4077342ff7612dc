/*
 * Fills the back of a card from the catalogue: the landmark's name on top, its picture in the
 * middle, flag and country below. The card's position in the album picks the landmark.
 */
#include "app/view/badge/CardBack.h"

#include "app/ResourceManager.h"
#include "app/view/Labels.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

constexpr Rect LANDMARK_TEXT_RECT{0, 0, 250, 48};
constexpr Rect LANDMARK_RECT{0, 48, 250, 164};
constexpr Rect FLAG_RECT{0, 212, 64, 68};
constexpr Rect COUNTRY_TEXT_RECT{64, 212, 186, 68};
/// Keeps the texts off the card's edge.
constexpr double TEXT_MARGIN = 10;
constexpr TextStyle LANDMARK_STYLE{.font = Font::label, .size = 36};
constexpr TextStyle COUNTRY_STYLE{.font = Font::label, .size = 24};

}  // namespace

void CardBack::build() {
    add<Image>("card_bg");
    const auto& landmarks = _resources.catalogue().landmarks;
    // Without landmarks the card keeps its plain background. The return also prevents a remainder
    // by zero below.
    if (landmarks.empty()) return;

    // The landmarks repeat when the album is longer than their list: with 10 of them, index 12
    // shows the one at position 2.
    const Catalogue::Landmark& landmark = landmarks[_index % landmarks.size()];
    add<Image>({.at = LANDMARK_RECT.center(), .anchor = CENTER}, "landmark_" + landmark.id);
    add<Image>({.at = FLAG_RECT.center(), .anchor = CENTER}, "flag_" + landmark.country);
    addFittedLine(*this, landmark.name, LANDMARK_TEXT_RECT.inflated(-TEXT_MARGIN, 0), LANDMARK_STYLE);
    addFittedLine(*this, _resources.countryName(landmark.country),
                  COUNTRY_TEXT_RECT.inflated(-TEXT_MARGIN, 0), COUNTRY_STYLE);
}

}  // namespace velko
