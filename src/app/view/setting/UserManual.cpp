/*
 * Draws a guide of eight slides over the home screen, each a dark veil with holes around the item
 * it explains, if it has one, and with texts and step buttons on top. `_slide` is the state that
 * the texts, the holes and the buttons' targets are worked out from, so it has to change before
 * anything is redrawn. A step button goes through goTo(), which redraws, speaks and fades the
 * buttons back in. The holes are asked for at each drawing, so they follow where the items stand
 * then.
 */
#include "app/view/setting/UserManual.h"

#include <algorithm>

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/speech/VoiceANE.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

/// Where a slide's texts stand, as shares of the stage.
constexpr Anchor TOP{0.5, 0.25};
constexpr Anchor MIDDLE_LEFT{0.25, 0.5};
constexpr Anchor MIDDLE{0.5, 0.5};
constexpr Anchor BOTTOM{0.5, 0.75};
/// Between the upper habitats and the day cards, for texts that would hide animals at the top.
constexpr Anchor BELOW_MIDDLE{0.5, 0.65};

// One step of the guide: `key` picks its texts, `item` is what stays uncovered, and `cell` is
// where the texts are tried first. Without an item the whole stage is darkened.
struct Slide {
    std::string_view key;
    std::optional<HomeItem> item;
    Anchor cell;
};

constexpr std::array<Slide, 8> SLIDES{{
    {"welcome", std::nullopt, MIDDLE},
    {"eachWeek", HomeItem::calendarMenu, MIDDLE},
    {"eachDay", HomeItem::activeDay, TOP},
    {"numPlays", HomeItem::numberOfPlays, TOP},
    {"parentMenu", HomeItem::parentMenu, MIDDLE_LEFT},
    {"badgeMenu", HomeItem::badgeMenu, BOTTOM},
    {"honeypot", HomeItem::honeyPot, TOP},
    {"start", std::nullopt, MIDDLE},
}};

/// The entries of a slide's texts; only the first slide has the buttons' labels.
enum TextIndex { title, description, nextLabel, prevLabel };

constexpr double OPACITY = 0.75;
constexpr double HOLE_RADIUS = 8;
constexpr double GAP = 8;
constexpr double BUTTON_HEIGHT = 64;
constexpr Size TEXT_BOX{496, 0};
constexpr TextStyle TITLE_STYLE{
    .font = Font::label, .size = 32, .color = Constants::HIGHLIGHT_COLOR, .box = TEXT_BOX};
constexpr TextStyle DESC_STYLE{
    .font = Font::label, .size = 28, .color = WHITE, .box = TEXT_BOX, .align = TOP_LEFT};
constexpr TextStyle LABEL_STYLE{.font = Font::label, .size = 28, .color = Constants::HIGHLIGHT_COLOR};
constexpr Seconds BUTTON_PAUSE = 0.5s;
constexpr Seconds BUTTON_FADE_TIME = 0.5s;

bool hidesAny(const Rect& area, const std::vector<Rect>& holes) {
    return std::ranges::any_of(holes, [&area](const Rect& hole) { return hole.intersects(area); });
}

/// Where holes overlapped, the veil would come back.
std::vector<Rect> withOverlapsJoined(const std::vector<Rect>& holes) {
    std::vector<Rect> joined;
    for (Rect hole : holes) {
        std::erase_if(joined, [&hole](const Rect& earlier) {
            if (!hole.intersects(earlier)) return false;
            hole = hole.united(earlier);
            return true;
        });
        joined.push_back(hole);
    }
    return joined;
}

}  // namespace

UserManual::UserManual(SceneRoot& root, Locator getItemBounds)
    : _root(root), _getItemBounds(std::move(getItemBounds)), _texts(root.resources().textSet("guide")) {}

void UserManual::build() {
    add<Quad>({.alpha = 0}, stageRect().size());
    _veil = add<Shape>();
    _textGroup = add<Node>();
    _title = _textGroup->add<Text>("", TITLE_STYLE);
    _desc = _textGroup->add<Text>("", DESC_STYLE);
    _btnClose = add<Button>(texture("icon_close"));
    listen(*_btnClose, TRIGGERED, [this] { close(); });
    // The labels are read while `_slide` is still 0, because the other slides' texts have none.
    _btnPrev = addStepButton("icon_prev", slideTexts()[prevLabel].text(), -1);
    _btnNext = addStepButton("icon_next", slideTexts()[nextLabel].text(), +1);
    _btnPrev->setVisible(false);
    // Drawn without goTo(), so the guide opens with no counter, no speech and the next button
    // visible at once. Coming back to this slide later does show " (1/8)".
    drawSlide("");
}

Ptr<Node> UserManual::addStepButton(std::string_view icon, const std::string& label, int step) {
    const auto face = make<Node>();
    const auto plate = face->add<Shape>();
    const auto arrow = face->add<Image>(icon);
    arrow->fitInto(Rect{0, 0, BUTTON_HEIGHT, BUTTON_HEIGHT}.inflated(-GAP));
    const auto text = face->add<Text>({.at = {BUTTON_HEIGHT, BUTTON_HEIGHT / 2}, .anchor = CENTER_LEFT},
                                      label, LABEL_STYLE);
    // The plate is drawn last, once the label can be measured, but was added first and so lies
    // behind it. A label 100 wide starts at 64 and ends at 164, which makes the plate 180 wide.
    plate->fill(Path::rect({0, 0, text->bounds().right() + 2 * GAP, BUTTON_HEIGHT}, 2 * GAP),
                {.color = BLACK});

    auto button = add<Button>(face);
    // The target is worked out when the button is pressed, not when it is made, so one button
    // serves all slides.
    listen(*button, TRIGGERED, [this, step] { goTo(_slide + step); });
    return button;
}

void UserManual::goTo(int slide) {
    _slide = slide;
    drawSlide(" (" + std::to_string(slide + 1) + "/" + std::to_string(SLIDES.size()) + ")");
    speak();

    // Both buttons vanish at each step, and a wanted one turns visible only when its fade starts,
    // after the pause. An unwanted one stays hidden, which keeps `_slide` within the table: at
    // slide 7 the next button is gone, since 7 + 1 is not below 8.
    const auto bringBack = [this](Node& button, bool wanted) {
        button.setVisible(false);
        button.setAlpha(0);
        if (!wanted) return;
        tween(button, BUTTON_FADE_TIME).delay(BUTTON_PAUSE).to(ALPHA, 1).onStart([&button] {
            button.setVisible(true);
        });
    };
    bringBack(*_btnPrev, slide > 0);
    bringBack(*_btnNext, slide + 1 < std::ssize(SLIDES));
}

void UserManual::drawSlide(const std::string& counter) {
    const Slide& slide = SLIDES.at(_slide);
    const std::vector<Rect> holes = slide.item ? _getItemBounds(*slide.item) : std::vector<Rect>();
    // A hole must lie wholly inside the outline, also one at the edge of the screen.
    Path veil = Path::rect(stageRect().inflated(GAP));
    for (const Rect& hole : withOverlapsJoined(holes)) veil.add(Path::rect(hole, HOLE_RADIUS));
    _veil->clear().fill(veil, {.color = BLACK, .alpha = OPACITY});

    _title->setText(slideTexts()[title].text());
    _desc->setText(slideTexts()[description].text() + counter);
    // The new texts may differ in height, so they are stacked again before placeTexts() measures
    // the group.
    stackDown(*_textGroup, GAP);
    placeTexts(slide.cell, holes);

    // With little honey the bee sits in the close button's corner.
    _btnClose->setY(0);
    if (hidesAny(_btnClose->bounds(), holes)) _btnClose->setY(_btnClose->height() + GAP);
}

void UserManual::placeTexts(Anchor cell, const std::vector<Rect>& holes) {
    _textGroup->place({.at = stageRect().at(cell), .anchor = CENTER});
    // The buttons stand right of the texts, one on either side of their middle line. Next begins 8
    // below it; previous begins 72 above it and, being 64 high, ends 8 above it.
    const Point corner = _textGroup->bounds().at(CENTER_RIGHT) + Point{GAP, 0};
    _btnNext->setPosition(corner + Point{0, GAP});
    _btnPrev->setPosition(corner - Point{0, GAP + BUTTON_HEIGHT});

    const Rect taken = _textGroup->bounds().united(_btnNext->bounds()).united(_btnPrev->bounds());
    // Only slides that start at the top give way, and they do so once: the second call passes
    // another cell, so it cannot recurse again, even if the texts still cover a hole.
    if (cell == TOP && hidesAny(taken, holes)) placeTexts(BELOW_MIDDLE, holes);
}

void UserManual::speak() const {
    // Without a voice the slide stays silent. The description is spoken without its counter, and
    // every language but Korean gets the English voice.
    if (VoiceANE* voice = _root.voiceANE()) {
        const bool korean = _root.resources().language() == Constants::KO_KR;
        voice->speak(slideTexts()[description].text(), korean ? Constants::KO_KR : Constants::EN_US);
    }
}

void UserManual::close() {
    SettingsStore& settings = _root.resources().appSO();
    // Closing counts on whichever slide it happens, so leaving early weighs as much as reaching
    // the end.
    ++settings->numberOfPlays;
    settings.flush();
    removeFromParent();
}

Json UserManual::slideTexts() const {
    return _texts[SLIDES.at(_slide).key];
}

}  // namespace velko
