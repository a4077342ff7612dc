/*
 * Keeps an animal and an achievement for each place of the catalogue's zoo, in two vectors that
 * share an index, and lends some of them to the games of a day. init() resets the whole zoo before
 * it hands out the places. A touch on an animal goes to toggleCard(), which opens a card and
 * starts the preload. The open card, the current animal and the preload belong together, and
 * closeCard() drops all three at once. Presses on the card and on the hedgehog leave as bubbling
 * events.
 */
#include "app/view/challenge/DailyChallenge.h"

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/view/challenge/Achievement.h"
#include "app/view/challenge/Animal.h"
#include "app/view/challenge/Tapestry.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr int NUM_PLACES = 16;
constexpr Point HEDGEHOG_POSITION{1134, 632};
constexpr Point FIRST_HONEYPOT{800, 390};
constexpr double HONEYPOT_SPACING = 0.8;  ///< of a pot's width
constexpr Filter CARD_GLOW = Filter::glow(WHITE, 8, 1, 8);

/// Each day takes the next four places, and each week begins four places further on.
std::size_t zooPlace(int period, int day, int index) {
    // With period 2, day 1 and four games a day, the games get places 12 to 15; day 2 then wraps
    // round to place 0.
    return ((period + day) * Constants::GAMES_PER_DAY + index) % NUM_PLACES;
}

}  // namespace

void DailyChallenge::build() {
    _honeypots = add<Node>({.at = FIRST_HONEYPOT, .touchable = false});
    addAnimals();
    _btnBadgePage =
        add<Button>({.at = HEDGEHOG_POSITION}, make<Clip>("hedgehog_", Playback{.fps = ANIMAL_FPS}));
    listen(*_btnBadgePage, TRIGGERED, [this] { bubble(OPEN_BADGE_PAGE); });
    // Added last, so that an open card lies over the animals and their play counts.
    _cardLayer = add<Node>();
}

void DailyChallenge::addAnimals() {
    const auto& places = _root.resources().catalogue().zoo;
    for (const Catalogue::Place& place : places) {
        // The listener refers to the animal itself and not to the vector's element, so the
        // reference survives the vector's growth.
        Animal& animal =
            *_animals.emplace_back(add<Animal>({.at = place.position, .touchable = false}, place));
        listen(animal, TOUCH_ENDED, [this, &animal] { toggleCard(animal); });
    }
    // A loop of its own puts the achievements after all the animals, so that no animal covers a
    // count.
    for (const Catalogue::Place& place : places) {
        _achievements.push_back(
            add<Achievement>({.at = place.marker, .visible = false, .touchable = false}, place));
    }
}

void DailyChallenge::init(int day) {
    _day = day;
    // An open card belongs to the day being left, and its animal may lose its index below.
    closeCard();
    for (const auto& animal : _animals) animal->setIndex(std::nullopt);
    for (const auto& achievement : _achievements) achievement->setVisible(false);

    const auto& games = _programme.workday(day).games;
    for (int index = 0; index < std::ssize(games); ++index) {
        const std::size_t place = zooPlace(_programme.period(), day, index);
        // A game numbered 0 leaves its animal still, and a place beyond the end of the zoo is
        // passed over.
        if (games[index].no() == 0 || place >= _animals.size()) continue;
        _animals[place]->setIndex(index);
        _achievements[place]->setVisible(true);
        _achievements[place]->upate(games[index].scores().size());
    }
}

void DailyChallenge::showHoneypots(int count) {
    _honeypots->removeChildren();
    for (int i = 0; i < count; ++i) {
        const auto pot = _honeypots->add<Clip>("awardshoney", Playback{.playing = false});
        // The step is shorter than a pot, so neighbours overlap by a fifth: pots 50 wide stand at
        // 0, 40 and 80.
        pot->setX(i * HONEYPOT_SPACING * pot->width());
    }
}

std::vector<Rect> DailyChallenge::getActiveAnimalBounds() const {
    std::vector<Rect> bounds;
    for (const auto& animal : _animals) {
        if (animal->index()) bounds.push_back(animal->stageBounds());
    }
    return bounds;
}

std::vector<Rect> DailyChallenge::getActiveNumPlaysBounds() const {
    std::vector<Rect> bounds;
    for (std::size_t place = 0; place < _animals.size(); ++place) {
        if (!_animals[place]->index()) continue;
        bounds.push_back(_animals[place]->stageBounds());
        bounds.push_back(_achievements[place]->stageBounds());
    }
    return bounds;
}

void DailyChallenge::toggleCard(const Animal& animal) {
    // Read before closeCard() clears _currAnimal; afterwards a second touch on the same animal
    // would reopen its card instead of closing it.
    const bool wasOpen = _currAnimal == &animal;
    closeCard();
    if (wasOpen) return;

    _currAnimal = &animal;
    // The index is there because setIndex() makes an animal touchable only with one; without it
    // value() would throw.
    const GameSlot slot{_day, animal.index().value()};
    const auto& game = _programme.workday(_day).games.at(slot.index);
    const auto card = make<Tapestry>(_root.resources().catalogue(), game, slot.index);
    card->setFilter(CARD_GLOW);
    const auto button = _cardLayer->add<Button>({.at = animal.cardPosition(Tapestry::SIZE)}, card);
    button->listen(TRIGGERED, [this, slot] {
        // The launch takes the loading over.
        const std::shared_ptr<Preload> loading = _preload;
        // This gives up the member's share of the preload, and the local one keeps it alive until
        // bubble() has returned.
        closeCard();
        bubble(LAUNCH_ACTIVITY, slot);
    });
    _preload = _root.preloadGame(game.no());
}

void DailyChallenge::closeCard() {
    _cardLayer->removeChildren();
    _currAnimal = nullptr;
    _preload.reset();
}

}  // namespace velko
