#include "Game.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/input/Touch.h"

namespace velko::eyespy {
namespace {

constexpr double GRAVITY = 600;
constexpr physics::Material WALL{.elasticity = 0.5};
constexpr int COLUMN_WIDTH = 100;
/// Pictures fall in the six inner columns of the eight; the outer two stay free.
const std::vector<int> DROP_COLUMNS{1, 2, 3, 4, 5, 6};
/// The lid reaches this far up, so that nothing squeezed against it can slip over it.
constexpr double LID_THICKNESS = 1000;
/// A picture that sinks faster than this, in units a second, makes room for the next one.
constexpr double FALLING_SPEED = 60;

/// The names of the current language by the data lists' names; empty where the lists' own are shown.
std::map<std::string, std::string> localeWords() {
    std::map<std::string, std::string> words;
    for (const XmlNode& locale : dataXML().children("locale")) {
        if (locale.attribute("language") != language()) continue;
        const Json map = Json::parse(locale.text(), "locale");
        for (const std::string& word : map.keys()) words[word] = map[word].text();
    }
    return words;
}

std::vector<std::string> namesIn(const std::string& list) {
    std::string text;
    std::ranges::copy_if(list, std::back_inserter(text), [](unsigned char c) { return !std::isspace(c); });
    std::vector<std::string> names = split(text, ',');
    std::erase(names, "");
    return names;
}

}  // namespace

Pictures::Pictures() {
    constexpr std::array LISTS{std::pair{"rectangle", ItemBlock::Shape::rectangle},
                               std::pair{"hexagon", ItemBlock::Shape::hexagon},
                               std::pair{"circle", ItemBlock::Shape::circle}};
    const std::map<std::string, std::string> local = localeWords();
    Ring<Color> colors(rng().shuffled(std::vector(Game::ITEM_COLORS.begin(), Game::ITEM_COLORS.end())));
    for (const auto& [list, shape] : LISTS) {
        for (const std::string& word : namesIn(dataXML().text(list))) {
            itemBlocks.push_back(make<ItemBlock>(word, shape, colors.next()));
            const auto shown = local.find(word);
            wordBlocks.push_back(
                make<WordBlock>(word, shown == local.end() ? word : shown->second, Game::nameHeight()));
        }
    }
    if (itemBlocks.size() != Game::TOTAL_ITEMS) {
        throw DataError("the picture lists hold " + std::to_string(itemBlocks.size()) + " names");
    }
}

int Game::namesInAColumn() {
    return static_cast<int>(std::ceil((scaledHeight() - WALL_THICKNESS) / WordBlock::BLOCK_SIZE));
}

// As many names fill the column as would from the floor to the top edge, but they stand below the dashboard,
// under whose boxes no name of a column that is nearly full may lie.
double Game::nameHeight() {
    return std::min(WordBlock::BLOCK_SIZE, (belowDashboard().height - WALL_THICKNESS) / namesInAColumn());
}

void Game::build() {
    sharedByActivity<Pictures>();
    _cols = Ring<int>(rng().shuffled(DROP_COLUMNS));
    _maxStackWords = namesInAColumn();
    addTouchCatcher(*this);
    _itemLayer = add<Node>();
    eachFrame([this] {
        if (isPlaying() && _world) _world->step();
    });
}

void Game::prepare(int /*level*/) {
    clearGame();
    const double h = scaledHeight();
    const double w = stageRect().width;
    const double middle = w - WALL_THICKNESS - BOARD_SIZE;
    _world.emplace(physics::WorldOptions{.gravity = {0, GRAVITY}});
    const physics::BodyPtr walls = _world->add(physics::BodyKind::fixed);
    for (const double x : {0.0, middle, w - WALL_THICKNESS}) {
        walls->addBox({x, -2 * h, WALL_THICKNESS, 3 * h}, WALL);
    }
    walls->addBox({0, h - WALL_THICKNESS, w, WALL_THICKNESS}, WALL);
    walls->addBox({WALL_THICKNESS, lidY() - LID_THICKNESS, middle - WALL_THICKNESS, LID_THICKNESS}, WALL);

    constexpr Borders WALL_SLICES{.top = 4, .bottom = 4};
    constexpr Borders FLOOR_SLICES{.left = 4, .right = 4};
    _itemLayer->add<Image>({.at = {0, 0}}, "frame_texture")
        ->nineSlice({WALL_THICKNESS, h - WALL_THICKNESS}, WALL_SLICES);
    _itemLayer->add<Image>({.at = {middle, -(h / 2 + WALL_THICKNESS)}}, "frame_texture")
        ->nineSlice({WALL_THICKNESS, h / 2 + h}, WALL_SLICES);
    _itemLayer->add<Image>({.at = {w - WALL_THICKNESS, 0}}, "frame_texture")
        ->nineSlice({WALL_THICKNESS, h - WALL_THICKNESS}, WALL_SLICES);
    _itemLayer->add<Image>({.at = {0, h - WALL_THICKNESS}}, "frame_texture2")
        ->nineSlice({w, WALL_THICKNESS}, FLOOR_SLICES);
}

void Game::init(int /*level*/) {
    Pictures& pictures = sharedByActivity<Pictures>();
    _noItems = 0;
    _noWords = 0;
    _activeWords.clear();
    rng().shuffle(pictures.itemBlocks);
    rng().shuffle(pictures.wordBlocks);
    _itemTimer = every(ITEM_PLACE_TIME, [this] { placeItem(); });
    _wordTimer = every(WORD_PLACE_TIME, [this] { placeWord(); });
    placeItem();
}

void Game::stop() {
    _itemTimer.cancel();
    _wordTimer.cancel();
}

void Game::clearGame() {
    stop();
    _round.cancel();
    for (const Ptr<ItemBlock>& item : sharedByActivity<Pictures>().itemBlocks) {
        if (item->parent() == _itemLayer.get()) item->body = nullptr;
    }
    for (const Ptr<WordBlock>& word : sharedByActivity<Pictures>().wordBlocks) {
        if (word->parent() == _itemLayer.get()) word->body = nullptr;
    }
    _itemLayer->removeChildren();
    if (_world) _world->clear();
    _activeWords.clear();
}

std::vector<ItemBlock*> Game::items() const {
    std::vector<ItemBlock*> items;
    for (const Ptr<Node>& child : _itemLayer->children()) {
        if (auto* item = dynamic_cast<ItemBlock*>(child.get())) items.push_back(item);
    }
    return items;
}

double Game::lidY() const {
    return isInstruction() ? demoArea(0).y : belowDashboard().y;
}

// Each column in turn is tried once; while none has room, the picture waits for the next tick.
void Game::placeItem() {
    if (_noItems >= TOTAL_ITEMS) return;
    const Ptr<ItemBlock>& item = sharedByActivity<Pictures>().itemBlocks.at(_noItems);
    std::optional<Point> at;
    for (std::size_t tries = 0; tries < _cols.size() && !at; ++tries) {
        const double x = WALL_THICKNESS + COLUMN_WIDTH * _cols.next() + COLUMN_WIDTH / 2.0 +
                         COLUMN_WIDTH / 2.0 * rng().uniform();
        const Point spot{x, lidY() + item->halfHeight()};
        if (hasRoom(*item, spot)) at = spot;
    }
    if (!at) return;
    item->place({.at = *at, .scale = 1, .rotation = 0, .alpha = 1, .visible = true});
    _itemLayer->addChild(item);
    item->fall(*_world);
    ItemBlock& tapped = *item;
    _round.listen(tapped, TOUCH_ENDED, [this, &tapped] { onSelectItem(tapped); });
    ++_noItems;
}

// Where none of the points on the new picture's rim, halfway between them and at its centre lies in a
// picture that stays, the two do not overlap enough to matter.
bool Game::hasRoom(const ItemBlock& item, Point at) const {
    const std::vector<Point> rim = item.rim();
    std::vector<Point> probes{at};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        probes.push_back(at + rim[i]);
        probes.push_back(at + (rim[i] + rim[(i + 1) % rim.size()]) / 2);
    }
    return std::ranges::none_of(items(), [&probes](const ItemBlock* other) {
        return other->body->velocity().y < FALLING_SPEED &&
               std::ranges::any_of(probes, [other](Point probe) { return other->body->contains(probe); });
    });
}

bool Game::lies(const std::string& word) const {
    const std::vector<ItemBlock*> field = items();
    return std::ranges::any_of(field, [&word](const ItemBlock* item) { return item->word() == word; });
}

// A name is only ever placed for a picture on the field. Before all pictures are down, a quick child may have
// answered every one that is: then no name falls this time.
void Game::placeWord() {
    std::vector<Ptr<WordBlock>>& words = sharedByActivity<Pictures>().wordBlocks;
    if (!bringForwardNamed(words, _noWords, [this](const auto& word) { return lies(word->word()); })) return;

    const Ptr<WordBlock>& word = words[_noWords];
    word->place(
        {.at = {WORD_X, -WordBlock::BLOCK_SIZE}, .scale = 1, .rotation = 0, .alpha = 1, .visible = true});
    _itemLayer->addChild(word);
    word->fall(*_world);
    _activeWords.push_back(word);
    ++_noWords;
    if (std::ssize(_activeWords) >= _maxStackWords) {
        stop();
        setPlaying(false);
        report(SUCCESS);
    }
}

void Game::onSelectItem(ItemBlock& item) {
    if (!isPlaying() || item.parent() != _itemLayer.get()) return;
    playSound(SOUND_SELECT);
    const auto named = std::find_if(_activeWords.rbegin(), _activeWords.rend(),
                                    [&item](const auto& word) { return word->word() == item.word(); });
    if (named == _activeWords.rend()) return reportStep(FAIL);

    reportStep(SUCCESS);
    // A copy: the list it is taken from lets it go.
    const Ptr<WordBlock> word = *named;  // NOLINT(performance-unnecessary-copy-initialization)
    _activeWords.erase(std::next(named).base());
    take(item, item.body);
    take(*word, word->body);
    if (_activeWords.size() < MIN_WORDS) placeWord();
}

void Game::take(Node& block, physics::BodyPtr& body) {
    if (body) _world->remove(*std::exchange(body, nullptr));
    block.removeFromParent();
}

}  // namespace velko::eyespy
