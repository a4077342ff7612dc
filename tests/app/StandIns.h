#pragma once

#include <string>

#include "TemporaryFolder.h"
#include "drive/Driver.h"

namespace velko {

/// An asset folder with the build's own pictures, sounds and texts, but a catalogue of the test's making.
/// Its games are idle: nothing happens in them until the test ends the play.
class StandIns : public TemporaryFolder {
public:
    /// Takes the catalogue's `<activity>` elements and the text of its `<allgames>`.
    StandIns(const std::string& entries, const std::string& allGames);

    /// Registers the idle game under a path like "attention.idle.Idle", with a data file of that name.
    void addGame(const std::string& classPath, const std::string& dataFile, int fullscore);
    /// Unlike `write`, it leaves the build's own file alone.
    void replace(const std::string& name, std::string_view content) const;
    /// The same options, but with these assets and games.
    DriverOptions in(DriverOptions options) const;

private:
    ActivityRegistry _registry;
};

/// From an idle game's title, or from its replay, to the moment the record is written.
void finishPlay(Driver& driver, int score);

}  // namespace velko
