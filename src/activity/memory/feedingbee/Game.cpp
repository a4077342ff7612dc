#include "Game.h"

#include <algorithm>
#include <cctype>

#include "activity/common/SunlitGround.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"

namespace velko::feedingbee {
namespace {

constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds SLIDE_OUT_DELAY = 0.1s;

/// "x, y, x, y, ..." with white space anywhere.
TreeLayout readLayout(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::vector<int> values;
    for (const std::string& item : split(text, ',')) {
        const std::optional<int> value = parseInt(item);
        if (!value) throw DataError("a tree place that is no number: \"" + item + "\"");
        values.push_back(*value);
    }
    if (values.size() % 2 != 0) throw DataError("a tree layout with an odd count of numbers");
    TreeLayout layout;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        layout.push_back({static_cast<double>(values[i]), static_cast<double>(values[i + 1])});
    }
    return layout;
}

}  // namespace

void Game::build() {
    // The play's sunlit meadow; the demo's bees fly over the tutorial's own grass.
    if (!isInstruction()) addSunlitGround(*this, "meadow_ground", SUNLIT_MEADOW);
    for (const XmlNode trees : dataXML().children("trees")) _layouts.push_back(readLayout(trees.text()));
    if (_layouts.empty()) throw DataError("the data file has no tree layout");
    eachFrame([this] { fly(); });
}

void Game::prepare(int level) {
    const Ptr<Meadow> fresh = make<Meadow>();
    fresh->prepare(_layouts.at(level % _layouts.size()));
    addChild(fresh);
    listen(*fresh, LEVEL_COMPLETE, [this] {
        if (!isInstruction()) setPlaying(false);
    });
    _startOnArrival.reset();
    if (!_meadow) {
        _meadow = fresh;
        return;
    }
    if (_oldMeadow) _oldMeadow->dispose();
    _oldMeadow = std::exchange(_meadow, fresh);
    _oldMeadow->halt();
    _oldMeadow->setTouchable(false);
    _meadow->setY(-scaledHeight());
    // The demo's board changes at once; in play the new level first shows above for a moment.
    const Seconds delay = isInstruction() ? 0s : SLIDE_DELAY;
    Meadow& old = *_oldMeadow;
    tween(old, SLIDE_TIME - SLIDE_OUT_DELAY).to(Y, scaledHeight()).delay(delay + SLIDE_OUT_DELAY);
    tween(*_meadow, SLIDE_TIME).to(Y, 0).delay(delay).then([this] { arrive(); });
}

void Game::arrive() {
    if (_oldMeadow) std::exchange(_oldMeadow, nullptr)->dispose();
    if (const std::optional<int> level = std::exchange(_startOnArrival, std::nullopt)) _meadow->init(*level);
}

void Game::init(int level) {
    if (_meadow->isStarted()) return;
    if (hasArrived()) return _meadow->init(level);
    _startOnArrival = level;
}

void Game::fly() {
    if (_meadow && (isPlaying() || isInstruction()) && hasArrived()) _meadow->update();
}

// The slides were cancelled wherever they had got to: the meadow of the level stays, in place.
void Game::clearGame() {
    if (_oldMeadow) std::exchange(_oldMeadow, nullptr)->dispose();
    _startOnArrival.reset();
    if (!_meadow) return;
    _meadow->halt();
    _meadow->setY(0);
}

}  // namespace velko::feedingbee
