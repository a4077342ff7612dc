/*
 * Reads options in pairs of name and value, builds a Driver from the result and runs the script
 * from standard input against it, with the output going to standard output. Asking for the list or
 * the help ends the run before a Driver exists. Errors travel as exceptions up to main, which
 * prints the message to standard error and exits with 1.
 */
#include <iostream>

#include "app/util/Strings.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "host/system/Options.h"

namespace velko {
namespace {

constexpr std::string_view USAGE = R"(Usage: ./dev drive [OPTION...] < SCRIPT
Runs the application on a virtual clock.

  --game CLASS              start signed in, on that game's title screen
  --seed N                  for the source of chance (1)
  --size WxH                of the window, in pixels (1280x720)
  --lang TAG                the device's language (en-US)
  --now 2026-03-02T10:00    the local time at the start (the present)
  --storage DIR             the storage folder (a temporary one)
  --list                    print the games' class names

The script has one command a line, in design units:

)";

// Stores one value; when an option is repeated, the last one wins.
void setOption(DriverOptions& options, const std::string& name, const std::string& value) {
    if (name == "--game") {
        options.game = value;
    } else if (name == "--seed") {
        const auto seed = parseInt(value);
        if (!seed) throw DriveError("--seed needs a whole number");
        options.seed = *seed;
    } else if (name == "--size") {
        const host::PixelSize size = host::parseWindowSize(value);
        options.size = {size.width, size.height};
    } else if (name == "--lang") {
        options.lang = value;
    } else if (name == "--now") {
        options.now = parseLocalTime(value);
    } else if (name == "--storage") {
        options.storage = value;
    } else {
        throw DriveError("unknown option " + name + "; try --help");
    }
}

void listGames() {
    for (const std::string& name : gameClassNames()) std::cout << name << '\n';
}

void run(const std::vector<std::string>& arguments) {
    // The clock's time, rounded down to WallTime's unit, stands unless --now replaces it.
    DriverOptions options{.now = std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now())};
    // Steps over name and value together, so --list and --help count only where a name is due: in
    // "--game --help" the second word is the game.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--list") return listGames();
        if (arguments[i] == "--help") {
            std::cout << USAGE << commandHelp();
            return;
        }
        // With "--seed 7 --lang", i is 2 and i + 1 equals the size 3, so this throws before
        // reading past the end.
        if (i + 1 == arguments.size())
            throw DriveError(arguments[i] + " is unknown or needs a value; try --help");
        setOption(options, arguments[i], arguments[i + 1]);
    }
    Driver driver(options);
    runScript(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace velko

int main(int argc, char** argv) {
    try {
        velko::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
