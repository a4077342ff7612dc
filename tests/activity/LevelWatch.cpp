/*
 * Checks that the dashboard shows a new level at the moment that the game's row declares. A hook
 * runs after each frame's logic and takes a reading: a level that differs from the last reading's
 * opens a record, and later readings fill in when the countdown ticked, the screen between levels
 * went, the play ended and the number appeared. Events heard from the game give the result from
 * which the delays count. Faults are worked out from these records on request, which leaves the
 * records as they are. A separate check compares a row with a game's stated flow and needs no
 * play.
 */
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

// The precision counts significant digits, not decimals: 0.8333 gives "0.833 s", 12.345 gives
// "12.3 s".
std::string seconds(Seconds time) {
    std::ostringstream text;
    text.precision(3);
    text << time.count() << " s";
    return text.str();
}

std::string describe(const LevelMoment& moment) {
    switch (moment.when) {
        case NewLevel::atOnce: return "at once";
        case NewLevel::withBoard:
            return "with the next board's deal, " + seconds(moment.after) + " after the result";
        case NewLevel::withStart:
            return "as the next board starts, " + seconds(moment.after) + " after the result";
        case NewLevel::later: return seconds(moment.after) + " after the result";
        case NewLevel::withTick: return "with the countdown's next second";
        case NewLevel::withLevelOut: return "as the screen between levels comes";
        case NewLevel::afterLevelOut:
            return seconds(moment.after) + " after the screen between levels has gone";
        case NewLevel::never: return "never";
    }
    return "";
}

bool near(Seconds time, Seconds due) {
    return std::abs((time - due).count()) <= LevelWatch::SLACK.count();
}

/// The number that stands behind `label` in a box's text: its value, or the limit behind " / ".
std::optional<int> numberIn(const std::string& text, const std::string& label, bool limit) {
    // With the label "Level", "Level 3 / 10" gives 3, or 10 when the limit is asked for. A text
    // without the label, the separator asked for or a digit gives nothing, so the caller can go on
    // to the next text.
    if (!text.starts_with(label)) return std::nullopt;
    std::size_t from = label.size();
    if (limit) {
        from = text.find(" / ", from);
        if (from == std::string::npos) return std::nullopt;
    }
    const std::size_t digit = text.find_first_of("0123456789", from);
    if (digit == std::string::npos) return std::nullopt;
    return std::stoi(text.substr(digit));
}

}  // namespace

// Needs a running activity, whose game it listens to. A row passed in goes before the one declared
// for the game; with neither, the play is still measured. All recorded times count from `_start`.
LevelWatch::LevelWatch(Driver& driver, const LevelShownRow* row)
    : _driver(driver), _start(engineTime()), _firstFrame(driver.frames()) {
    const std::string& path = runningActivity().gameData().className;
    // Keeps what follows the last dot. Without a dot, rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    _game = path.substr(path.rfind('.') + 1);
    _row = row ? row : Declared<LevelShownRow>::of(_game);
    // The value of the label is the index into the dashboard's texts, so the two must keep the
    // same order. `_row` has to be set before this.
    const auto box = static_cast<std::size_t>(_row ? _row->box : Label::level);
    _label = ResourceManager::getInstance().textSet("activity")["dashboard"][box].text();
    _hooked = _driver.aroundEachFrame([this](const Action& logic) {
        // The logic goes first, so that the reading sees the level and the texts as this frame
        // leaves them.
        logic();
        look();
        ++_looked;
    });
    // Each event overwrites the one before, so a change is measured from the latest result heard.
    const auto heard = [this] { _lastResult = engineTime() - _start; };
    _ears.listen(runningActivity().game(), LEVEL_COMPLETE, heard);
    _ears.listen(runningActivity().game(), UPDATE_SCORE, heard);
}

// Looks only at the dashboard's direct children and takes the first text that yields a number.
std::optional<int> LevelWatch::shownLevel() const {
    const auto* dashboard = _driver.find<BaseDashBoard>();
    if (!dashboard) return std::nullopt;
    const bool limit = _row && _row->asLimit;
    for (const auto& child : dashboard->children()) {
        const auto* text = dynamic_cast<const Text*>(child.get());
        if (!text) continue;
        if (const std::optional<int> level = numberIn(text->text(), _label, limit)) return level;
    }
    return std::nullopt;
}

void LevelWatch::look() {
    const BaseActivity* activity = SceneManager::instance().activity();
    if (!activity) return;
    const Seconds now = engineTime() - _start;
    const bool playing = activity->state() == State::gamePlay || activity->state() == State::levelOut;
    const int level = activity->level();
    // A game with 0 levels has no upper bound. Otherwise a step past the last level, such as 11 of
    // 10, opens no record, as there is no such level to show.
    const bool counts = activity->levels() == 0 || level <= activity->levels();
    const bool ticked = _remained && activity->remainedTime() != *_remained;
    _remained = activity->remainedTime();
    if (playing && _level && level != *_level && counts) {
        // Closing the last record is enough: each earlier one was closed when its follower was
        // added.
        if (!_changes.empty()) _changes.back().changedAgain = now;
        // The result that brought it came since the last change, or the level changed by itself.
        const bool fresh = _lastResult && (_changes.empty() || *_lastResult >= _changes.back().changed);
        // Without a fresh result the change counts as its own. After a change at 5 s that came
        // from a result at 4.8 s, a change at 9 s with nothing heard between is measured from 9 s,
        // not from 4.8 s.
        _changes.push_back({.level = level,
                            .from = *_level,
                            .result = fresh ? *_lastResult : now,
                            .changed = now,
                            .ticked = ticked});
        // Forgets a screen seen before this change, so that its going is not taken for that of the
        // screen which follows.
        _levelOutSeen = false;
    }
    // Outside play the level is dropped, so the first level of the next play is a starting point
    // and not a change.
    _level = playing ? std::optional(level) : std::nullopt;
    const bool levelOut = _driver.find<BaseLevelOut>() != nullptr;
    const bool levelOutGone = _levelOutSeen && !levelOut;
    _levelOutSeen = _levelOutSeen || levelOut;
    const std::optional<int> shown = shownLevel();
    // Each moment is written only while it is still empty, so the first occurrence stands.
    for (Change& change : _changes) {
        // A second that ticked in the frame of the change, before it, is not the next one.
        if (!change.tick && ticked && now > change.changed) change.tick = now;
        if (!change.ended && !playing) change.ended = now;
        if (!change.levelOutGone && levelOutGone) change.levelOutGone = now;
        // A level shown once the play has gone on from it showed for a later change.
        if (!change.shown && !change.changedAgain && shown == change.level) {
            change.shown = now;
            change.withLevelOut = levelOut;
        }
    }
}

// Empty for a fall that the row has no rule for. Reads `_row` unchecked: the caller must have
// ruled out a missing row.
std::optional<LevelMoment> LevelWatch::momentOf(const Change& change) const {
    if (change.fell()) return _row->fall;
    return LevelMoment{.when = _row->when, .after = _row->after};
}

Seconds LevelWatch::due(const Change& change, const LevelMoment& moment) {
    switch (moment.when) {
        case NewLevel::withBoard:
        case NewLevel::withStart:
        case NewLevel::later: return change.result + moment.after;
        case NewLevel::withTick: return change.tick.value_or(change.changed + 1s);
        case NewLevel::afterLevelOut:
            return change.levelOutGone.value_or(change.ended.value_or(change.changed)) + moment.after;
        default: return change.result;
    }
}

std::vector<std::string> LevelWatch::faults() const {
    // With the result at 12 s, the change at 12.5 s and the number at 12.8 s, this reads "level 3
    // rose from 2 0.5 s after its result and showed 0.8 s after it". A number that came before the
    // tick gives a negative time.
    const auto measured = [](const Change& change) {
        std::string text = "level " + std::to_string(change.level) +
                           (change.fell() ? " fell from " : " rose from ") + std::to_string(change.from) +
                           " " + seconds(change.changed - change.result) + " after its result and ";
        if (!change.shown) return text + "never showed";
        text += "showed " + seconds(*change.shown - change.result) + " after it";
        if (change.withLevelOut) text += ", with the screen between levels";
        if (change.levelOutGone)
            text += ", " + seconds(*change.shown - *change.levelOutGone) + " after that screen went";
        if (change.tick)
            text += ", " + seconds(*change.shown - *change.tick) + " from the countdown's next second";
        return text;
    };
    // A missing row is itself a fault, even without a change; the measurements are added to it for
    // whoever writes the row.
    if (!_row) {
        std::string text = "no row for " + _game;
        for (const Change& change : _changes) text += "; " + measured(change);
        return {text};
    }
    std::vector<std::string> found;
    for (const Change& change : _changes) {
        const std::optional<LevelMoment> moment = momentOf(change);
        if (!moment) {
            found.push_back(_game + ": " + measured(change) + "; its row has no rule for a fall");
            continue;
        }
        const std::optional<Seconds> shown = change.shown;
        // A play that ends first, or goes on to another level first, shows the level no more.
        std::optional<Seconds> over = change.ended;
        // The earlier of the two cut the level's time short.
        if (change.changedAgain && (!over || *change.changedAgain < *over)) over = change.changedAgain;
        // If the level was due at 12.8 s and the play ended at 12.5 s, it had no chance to show
        // and is let be. If the play went on to 20 s, the missing number is judged below.
        if (!shown && over && *over <= due(change, *moment) + SLACK) continue;
        bool holds = false;
        switch (moment->when) {
            case NewLevel::never: holds = !shown; break;
            case NewLevel::withTick:
                // A second that ticked in the frame of the change may have come after it, and shown it.
                holds = shown && ((change.ticked && near(*shown, change.changed)) ||
                                  (change.tick && near(*shown, *change.tick)));
                break;
            // The right time is not enough: the screen must also have been up in the frame in
            // which the number appeared.
            case NewLevel::withLevelOut:
                holds = shown && near(*shown, due(change, *moment)) && change.withLevelOut;
                break;
            case NewLevel::afterLevelOut:
                holds = shown && change.levelOutGone && near(*shown, due(change, *moment));
                break;
            // A level at once has the result itself as its due time; a board, a start or a plain
            // delay is judged by the row's seconds alone.
            default: holds = shown && near(*shown, due(change, *moment));
        }
        if (!holds) found.push_back(_game + ": " + measured(change) + "; due " + describe(*moment));
    }
    return found;
}

// Empty when the row and the flow agree, otherwise a sentence that names the clash.
std::optional<std::string> whyApart(const Flow& flow, const LevelShownRow& row) {
    // The table of LevelWatch.h; a pair that holds whether or not the flow has a screen between levels
    // leaves it out.
    struct Together {
        NewLevel when;
        LevelShown stated;
        std::optional<bool> levelOut;
    };
    static constexpr Together TOGETHER[] = {
        {NewLevel::atOnce, LevelShown::atOnce, false},
        {NewLevel::withLevelOut, LevelShown::atOnce, true},
        {NewLevel::withBoard, LevelShown::withBoard, {}},
        {NewLevel::withBoard, LevelShown::atOnce, {}},
        {NewLevel::withStart, LevelShown::withStart, false},
        {NewLevel::afterLevelOut, LevelShown::withStart, true},
        {NewLevel::withTick, LevelShown::withTick, {}},
        {NewLevel::later, LevelShown::withBoard, {}},
        {NewLevel::later, LevelShown::withStart, {}},
        {NewLevel::later, LevelShown::atOnce, {}},
        {NewLevel::never, LevelShown::atOnce, {}},
    };
    const LevelShown stated = flow.levelShown;
    const bool levelOut = flow.levelOut.has_value();
    // A pair without a screen entry takes on the flow's own value and so matches either way. A row
    // `withStart` fits a flow stated `withStart` only without a screen between levels; with one,
    // the row has to be `afterLevelOut`.
    if (std::ranges::any_of(TOGETHER, [&](const Together& pair) {
            return pair.when == row.when && pair.stated == stated &&
                   pair.levelOut.value_or(levelOut) == levelOut;
        })) {
        return std::nullopt;
    }
    // Indexed by the value of LevelShown, so the order here must follow that enum, and a value
    // added there needs a text here, or the lookup reads past the end.
    static constexpr const char* RULES[] = {"at once", "with the next board", "as the next board starts",
                                            "with the countdown's next second"};
    return std::string(row.game) + ": a flow that shows its new level " + RULES[static_cast<int>(stated)] +
           (levelOut ? ", with a screen between levels," : "") + " cannot bring it " +
           describe({.when = row.when, .after = row.after});
}

}  // namespace velko
