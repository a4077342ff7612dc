#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Catalogue.h"
#include "app/controller/SoundManager.h"
#include "app/model/GameData.h"
#include "app/model/PlayRecord.h"
#include "app/model/Reference.h"
#include "engine/assets/Json.h"

namespace velko {

class AssetManager;

/// What the application lends a game that it launches: its own pictures and texts, the language and the
/// sound switches, the player's records of the game, and the road that a finished play takes. The activity
/// framework reaches nothing else of the application, so that anything may stand in for it.
class ActivityHost {
public:
    /// The application's own pictures and sounds.
    virtual const AssetManager& appAssets() const = 0;
    /// Where the game's asset folder lies.
    virtual std::filesystem::path gameFolder(const GameData& game) const = 0;
    /// A set of the application's screen texts, in the current language.
    virtual Json screenTexts(std::string_view set) const = 0;
    virtual const Catalogue::TitleTexts& titleTexts() const = 0;
    virtual const Catalogue::GraphTexts& graphTexts() const = 0;
    virtual const ThemeProps& theme() const = 0;

    /// The device's first preferred language, such as "en-US". It may be one for which there are no texts.
    virtual const std::string& language() const = 0;
    /// Whether sounds of the kind may play now.
    virtual bool isSwitchedOn(SoundType type) const = 0;

    /// The signed-in player's latest plays of a game, newest first.
    virtual std::vector<PlayRecord> recentPlays(int gameNo, int quantity) const = 0;
    /// Their best plays of a game, best first.
    virtual std::vector<PlayRecord> highScores(int gameNo) const = 0;
    /// From 1, best, to 10.
    virtual int bpi(int gameNo, int score) const = 0;
    /// The mean and spread of a game's scores among all players, where they are known.
    virtual std::optional<Reference> reference(int gameNo) const = 0;
    /// The share of players, in percent, whose score lies above this many deviations from the mean.
    virtual int topPercent(double z) const = 0;

    /// Writes the record of a finished play, together with what it earns, and returns it. It is dated as the
    /// way of play says: by the workday that launched it in programme play, by the day it ends in free play.
    virtual PlayRecord keepPlay(const GameData& game, int score, int fullscore) = 0;
    /// Whether the records hold the play. One that could not be written yet waits to be, and is not held.
    virtual bool isStored(const PlayRecord& record) const = 0;
    /// Whether what could not be written yet is kept to be written at the next start, should the application
    /// end first.
    virtual bool keepsWhatWaits() const = 0;
    /// Hands the score of a written record on, once the game-over screen shows it.
    virtual void updateScore(const PlayRecord& record) = 0;
    /// Sends a personal best to the leaderboard.
    virtual void uploadBestScore(const PlayRecord& record) = 0;
    /// Which of a level's `count` alternatives the signed-in player gets next, from 0: each call hands out
    /// the one after the last, and the turn is kept with the player's record.
    virtual int nextAlternative(int gameNo, int level, int count) const = 0;

protected:
    ~ActivityHost() = default;
};

}  // namespace velko
