/*
 * Plays each chosen game on each seed and screen, and reports the plays that earn too few stars.
 * The arguments become an Options, main loops over games, seeds and screens, and playsWell runs
 * one play on a Driver of its own. A play that throws counts as a miss and the loop goes on. The
 * exit code is 0 when all went well, 1 after a miss and 2 when an exception reaches main, as with
 * a bad argument.
 */
#include <algorithm>
#include <iostream>
#include <optional>

#include "app/ResourceManager.h"
#include "app/util/Strings.h"
#include "drive/ScriptedPlayer.h"

namespace velko {
namespace {

constexpr std::string_view USAGE = R"(Usage: stars [--seeds N] [--from SEED] [--height H] [--every] [CLASS...]
Lets each game's scripted player take the tutorial and play to the end, on seeds SEED to SEED + N - 1 (1 and
20 unless given), at 1280x720 in English and at 1280x960 in Korean, or at the one of those H high. Prints
each play that earns fewer stars than the player expects, as: game, seed, height, score, full score and
stars; exits with 1 if there is one. With --every, prints every play so. Without a class, every game of the
build.
)";

struct Options {
    int seeds = 20;
    int from = 1;
    /// Of the one screen to play on; both when unset.
    std::optional<int> height;
    bool every = false;
    std::vector<std::string> games;
};

struct Screen {
    Size size;
    const char* lang;
};

// Main picks a screen by its height alone, so the heights must differ. They are also written out
// in USAGE and in the message of the --height check, which have to change along with them.
constexpr std::array SCREENS{Screen{{1280, 720}, "en-US"}, Screen{{1280, 960}, "ko-KR"}};

// Refusing values below 1 means at least one seed is played, and keeps a negative number from
// reaching the unsigned seed in playsWell.
int number(const std::string& option, const std::string& text) {
    const auto value = parseInt(text);
    if (!value || *value < 1) throw DriveError(option + " needs a whole number above 0");
    return *value;
}

Options parse(const std::vector<std::string>& arguments) {
    Options options;
    // An option with a value moves i on by itself: for "--seeds 5 --every", i goes from 0 to 1 to
    // read the 5, and the loop then carries on at 2.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--seeds" || argument == "--from") {
            if (i + 1 == arguments.size()) throw DriveError(argument + " needs a value");
            (argument == "--seeds" ? options.seeds : options.from) = number(argument, arguments[++i]);
        } else if (argument == "--height") {
            if (i + 1 == arguments.size()) throw DriveError(argument + " needs a value");
            options.height = number(argument, arguments[++i]);
            // Without this check a height such as 800 would match no screen, main would skip every
            // play, and the run would exit with 0.
            if (std::ranges::none_of(
                    SCREENS, [&](const Screen& screen) { return screen.size.height == *options.height; })) {
                throw DriveError("--height must be 720 or 960");
            }
        } else if (argument == "--every") {
            options.every = true;
        } else if (argument.starts_with("--")) {
            // Has to follow the known options, since they start with the same dashes. Whatever is
            // left is taken as a class name unchecked, and a name given twice is played twice.
            throw DriveError("unknown option " + argument + "; try --help");
        } else {
            options.games.push_back(argument);
        }
    }
    if (options.games.empty()) options.games = gameClassNames();
    return options;
}

/// Whether the play earned the stars expected; a play that breaks down prints why and earns none.
bool playsWell(const std::string& game, int seed, const Screen& screen, bool every) {
    // The flush shows each result as soon as its play ends, and keeps it if a later play brings
    // the process down.
    const auto print = [&](const std::string& what) {
        std::cout << game << " seed " << seed << " height " << screen.size.height << ' ' << what << '\n'
                  << std::flush;
    };
    const auto miss = [&](const std::string& what) {
        print(what);
        return false;
    };
    try {
        Driver driver({.game = game,
                       .seed = static_cast<std::uint64_t>(seed),
                       .size = screen.size,
                       .lang = screen.lang});
        // The player is declared after the driver it was made from, so it is destroyed first.
        const auto player = ScriptedPlayer::forRunningGame(driver);
        player->takeTutorial();
        player->playToTheEnd();
        const BaseActivity& activity = runningActivity();
        const int stars =
            ResourceManager::getInstance().getStar(activity.gameData().gameNo, activity.score());
        const std::string result = "score " + std::to_string(activity.score()) + " of " +
                                   std::to_string(activity.fullscore()) + ", " + std::to_string(stars) +
                                   " stars";
        // A play that just reaches the expectation passes: with 2 expected, 2 stars are enough and
        // 1 is a miss. Returning here also keeps a miss from being printed a second time under
        // --every.
        if (stars < player->starsExpected()) return miss(result);
        if (every) print(result);
        return true;
    } catch (const std::exception& error) {
        return miss(std::string("failed: ") + error.what());
    }
}

}  // namespace
}  // namespace velko

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for ahead of parsing, so help is shown even beside arguments that parse would reject.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << velko::USAGE;
        return 0;
    }
    try {
        const velko::Options options = velko::parse(arguments);
        bool allWell = true;
        for (const std::string& game : options.games) {
            // The upper end is left out: from 5 with 3 seeds plays 5, 6 and 7.
            for (int seed = options.from; seed < options.from + options.seeds; ++seed) {
                for (const velko::Screen& screen : velko::SCREENS) {
                    if (options.height && screen.size.height != *options.height) continue;
                    // The call stands left of && so that it still runs after a miss; the other way
                    // round, the first miss would stop all later plays.
                    allWell = velko::playsWell(game, seed, screen, options.every) && allWell;
                }
            }
        }
        return allWell ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "stars: " << error.what() << '\n';
        return 2;
    }
}
