#include "activity/LevelWatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseLevelOut.h"
#include "drive/ScriptedPlayer.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

using State = BaseActivity::State;

std::string seconds(Seconds time) {
    std::ostringstream text;
    text.precision(3);
    text << time.count() << " s";
    return text.str();
}

std::string describe(const LevelShownRow& row) {
    switch (row.when) {
        case NewLevel::atOnce: return "at once";
        case NewLevel::withBoard:
            return "with the next board's deal, " + seconds(row.after) + " after the result";
        case NewLevel::withStart:
            return "as the next board starts, " + seconds(row.after) + " after the result";
        case NewLevel::later: return seconds(row.after) + " after the result";
        case NewLevel::withTick: return "with the countdown's next second";
        case NewLevel::withLevelOut: return "as the screen between levels comes";
        case NewLevel::afterLevelOut: return seconds(row.after) + " after the screen between levels has gone";
        case NewLevel::never: return "never";
    }
    return "";
}

bool near(Seconds time, Seconds due) {
    return std::abs((time - due).count()) <= LevelWatch::SLACK.count();
}

}  // namespace

LevelWatch::LevelWatch(Driver& driver) : _driver(driver), _start(engineTime()), _firstFrame(driver.frames()) {
    const std::string& path = runningActivity().gameData().className;
    _game = path.substr(path.rfind('.') + 1);
    _row = Declared<LevelShownRow>::of(_game);
    const auto box = static_cast<std::size_t>(_row ? _row->box : Label::level);
    _label = ResourceManager::getInstance().textSet("activity")["dashboard"][box].text();
    _hooked = _driver.aroundEachFrame([this](const Action& logic) {
        logic();
        look();
        ++_looked;
    });
    const auto heard = [this] { _lastResult = engineTime() - _start; };
    _ears.listen(runningActivity().game(), LEVEL_COMPLETE, heard);
    _ears.listen(runningActivity().game(), UPDATE_SCORE, heard);
}

std::optional<int> LevelWatch::shownLevel() const {
    const auto* dashboard = _driver.find<BaseDashBoard>();
    if (!dashboard) return std::nullopt;
    for (const auto& child : dashboard->children()) {
        const auto* text = dynamic_cast<const Text*>(child.get());
        if (!text || !text->text().starts_with(_label)) continue;
        const auto digit = text->text().find_first_of("0123456789", _label.size());
        if (digit != std::string::npos) return std::stoi(text->text().substr(digit));
    }
    return std::nullopt;
}

void LevelWatch::look() {
    const BaseActivity* activity = SceneManager::instance().activity();
    if (!activity) return;
    const Seconds now = engineTime() - _start;
    const bool playing = activity->state() == State::gamePlay || activity->state() == State::levelOut;
    const int level = activity->level();
    const bool counts = activity->levels() == 0 || level <= activity->levels();
    const bool ticked = _remained && activity->remainedTime() != *_remained;
    _remained = activity->remainedTime();
    if (playing && _level && level > *_level && counts) {
        // The result that brought it came since the last rise, or the level rose by itself.
        const bool fresh = _lastResult && (_rises.empty() || *_lastResult >= _rises.back().risen);
        _rises.push_back(
            {.level = level, .result = fresh ? *_lastResult : now, .risen = now, .ticked = ticked});
        _levelOutSeen = false;
    }
    _level = playing ? std::optional(level) : std::nullopt;
    const bool levelOut = _driver.find<BaseLevelOut>() != nullptr;
    const bool levelOutGone = _levelOutSeen && !levelOut;
    _levelOutSeen = _levelOutSeen || levelOut;
    const std::optional<int> shown = shownLevel();
    for (Rise& rise : _rises) {
        // A second that ticked in the frame of the rise, before it, is not the next one.
        if (!rise.tick && ticked && now > rise.risen) rise.tick = now;
        if (!rise.ended && !playing) rise.ended = now;
        if (!rise.levelOutGone && levelOutGone) rise.levelOutGone = now;
        if (!rise.shown && shown == rise.level) {
            rise.shown = now;
            rise.withLevelOut = levelOut;
        }
    }
}

Seconds LevelWatch::due(const Rise& rise) const {
    switch (_row->when) {
        case NewLevel::withBoard:
        case NewLevel::withStart:
        case NewLevel::later: return rise.result + _row->after;
        case NewLevel::withTick: return rise.tick.value_or(rise.risen + 1s);
        case NewLevel::afterLevelOut:
            return rise.levelOutGone.value_or(rise.ended.value_or(rise.risen)) + _row->after;
        default: return rise.result;
    }
}

std::vector<std::string> LevelWatch::faults() const {
    const auto measured = [](const Rise& rise) {
        std::string text = "level " + std::to_string(rise.level) + " rose " +
                           seconds(rise.risen - rise.result) + " after its result and ";
        if (!rise.shown) return text + "never showed";
        text += "showed " + seconds(*rise.shown - rise.result) + " after it";
        if (rise.withLevelOut) text += ", with the screen between levels";
        if (rise.levelOutGone)
            text += ", " + seconds(*rise.shown - *rise.levelOutGone) + " after that screen went";
        if (rise.tick) text += ", " + seconds(*rise.shown - *rise.tick) + " from the countdown's next second";
        return text;
    };
    if (!_row) {
        std::string text = "no row for " + _game;
        for (const Rise& rise : _rises) text += "; " + measured(rise);
        return {text};
    }
    std::vector<std::string> found;
    for (const Rise& rise : _rises) {
        const std::optional<Seconds> shown = rise.shown;
        // A play that ends first shows the level no more.
        if (!shown && rise.ended && *rise.ended <= due(rise) + SLACK) continue;
        bool holds = false;
        switch (_row->when) {
            case NewLevel::never: holds = !shown; break;
            case NewLevel::withTick:
                // A second that ticked in the frame of the rise may have come after it, and shown it.
                holds = shown && ((rise.ticked && near(*shown, rise.risen)) ||
                                  (rise.tick && near(*shown, *rise.tick)));
                break;
            case NewLevel::withLevelOut: holds = shown && near(*shown, due(rise)) && rise.withLevelOut; break;
            case NewLevel::afterLevelOut:
                holds = shown && rise.levelOutGone && near(*shown, due(rise));
                break;
            default: holds = shown && near(*shown, due(rise));
        }
        if (!holds) found.push_back(_game + ": " + measured(rise) + "; due " + describe(*_row));
    }
    return found;
}

}  // namespace velko
