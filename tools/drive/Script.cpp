/*
 * Reads a script line by line and turns each command into calls on the driver or on the running
 * game's scripted player. `runLine` finds the command in a table and gives it a `Call`, from which
 * the command takes its own arguments, in order, off one stream. What is left on that stream
 * afterwards is an error. One `Understudy` lasts for the whole script, so a player keeps its state
 * between commands, and the first failure ends the run.
 */
#include "drive/Script.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "app/ResourceManager.h"
#include "app/util/Strings.h"
#include "drive/ScriptedPlayer.h"

namespace velko {
namespace {

/// Keeps one scripted player for as long as its game runs, so that it can go on where a command left off.
class Understudy {
public:
    ScriptedPlayer& forRunningGame(Driver& driver) {
        // An expired pointer locks to null and so never matches: a new game gets a new player even
        // if it happens to sit at the old one's address.
        if (_activity.lock().get() != &runningActivity()) {
            _activity = runningActivity().weak_from_this();
            _player = ScriptedPlayer::forRunningGame(driver);
        }
        return *_player;
    }

private:
    std::weak_ptr<Node> _activity;
    std::unique_ptr<ScriptedPlayer> _player;
};

/// One command's view of the run: the driver, the rest of its line, and where to print.
class Call {
public:
    Call(Driver& target, Understudy& understudy, const std::string& arguments, std::ostream& out)
        : driver(target), output(out), _understudy(understudy), _arguments(arguments) {}

    ScriptedPlayer& player() { return _understudy.forRunningGame(driver); }

    // Skips blanks before it looks, so it moves the stream up to the next argument but takes
    // nothing from it.
    bool atEnd() { return (_arguments >> std::ws).eof(); }
    bool atQuote() { return !atEnd() && _arguments.peek() == '"'; }

    /// In quotes where it holds spaces; "\n" there is a line break.
    std::string word() {
        std::string word;
        // With NUL as the escape character, backslashes pass through unchanged, which leaves a
        // backslash and "n" for the next line to turn into a line break. Without quotes, the word
        // ends at the first blank.
        if (!(_arguments >> std::quoted(word, '"', '\0'))) throw DriveError("an argument is missing");
        for (std::size_t at; (at = word.find("\\n")) != word.npos;) word.replace(at, 2, "\n");
        return word;
    }
    // Takes the remainder as it stands, with any quotes, and gives an empty text when nothing is
    // left.
    std::string rest() {
        std::string text;
        std::getline(_arguments >> std::ws, text);
        return text;
    }
    double number() {
        double value = 0;
        if (!(_arguments >> value)) throw DriveError("expected a number");
        return value;
    }
    Seconds seconds() {
        const Seconds time(number());
        // Both ends are allowed: 0 and 86400 pass, -1 and 86401 throw.
        if (time < 0s || time > 24h) throw DriveError("expected a time from 0 seconds to a day");
        return time;
    }
    // Braces guarantee evaluation from left to right, so x is read before y. As arguments in a
    // parenthesised call, the two reads could happen in either order.
    Point point() { return {number(), number()}; }

    Driver& driver;
    std::ostream& output;

private:
    Understudy& _understudy;
    std::istringstream _arguments;
};

void tap(Call& call) {
    // An opening quote is what marks a label. `tap OK` is therefore read as coordinates and fails
    // with "expected a number".
    call.atQuote() ? call.driver.tap(call.word()) : call.driver.tap(call.point());
}

void drag(Call& call) {
    const Seconds duration = call.seconds();
    // Coordinates are taken in pairs until the line ends, so `drag 1 10 20 30` gives the point
    // (10, 20) and then throws, because 30 has no y.
    std::vector<Point> points;
    while (!call.atEnd()) points.push_back(call.point());
    call.driver.drag(duration, points);
}

void pressKey(Call& call) {
    static const std::map<std::string, Key> KEYS = {
        {"left", Key::left}, {"right", Key::right}, {"home", Key::home},   {"end", Key::end},
        {"tab", Key::tab},   {"enter", Key::enter}, {"delete", Key::del},  {"backspace", Key::backspace},
        {"copy", Key::copy}, {"cut", Key::cut},     {"paste", Key::paste}, {"selectall", Key::selectAll},
    };
    const auto key = KEYS.find(lowerCase(call.word()));
    if (key == KEYS.end()) throw DriveError("there is no such key");
    call.driver.key(key->second);
}

void printTexts(Call& call) {
    for (const auto& [text, box, node] : visibleTexts()) {
        std::string oneLine;
        // Keeps a text of several lines on one output line, in the same notation that `word` turns
        // back into line breaks, so a printed label can be pasted into a `tap` command.
        for (const char c : text) oneLine += c == '\n' ? "\\n" : std::string(1, c);
        call.output << '"' << oneLine << '"';
        for (const double value : {box.x, box.y, box.width, box.height})
            call.output << ' ' << std::lround(value);
        call.output << '\n';
    }
    // The query is left out, since it may hold a password.
    if (const BlankWebView& page = call.driver.webView(); page.isOpen()) {
        // Prints the last part of the path alone, and streaming a path adds quotes:
        // help/page.html?id=7 comes out as "page.html".
        call.output << "web page " << std::filesystem::path(split(page.url(), '?')[0]).filename() << '\n';
    }
}

void printSounds(Call& call) {
    for (const std::string& name : call.driver.sounds()) call.output << name << '\n';
}

void takeTutorial(Call& call) {
    // A fraction is cut off, so 2.9 means scene 2.
    call.player().takeTutorial(call.atEnd() ? std::nullopt : std::optional(static_cast<int>(call.number())));
}

void play(Call& call) {
    // With a duration, no result is printed, since the play may still be under way.
    if (!call.atEnd()) return call.player().playFor(call.seconds());
    call.player().playToTheEnd();
    const BaseActivity& activity = runningActivity();
    call.output << "score " << activity.score() << " fullscore " << activity.fullscore() << " stars "
                << ResourceManager::getInstance().getStar(activity.gameData().gameNo, activity.score())
                << '\n';
}

void setNetwork(Call& call) {
    const std::string state = call.word();
    if (state != "on" && state != "off" && state != "hold")
        throw DriveError("the network is on, off or hold");
    Network& network = call.driver.network();
    // "hold" leaves `online` true, so requests are still carried out and just their replies wait.
    // Going from "hold" to "off" releases the held replies at the next exchange, while new
    // requests fail.
    network.online = state != "off";
    network.holdReplies = state == "hold";
}

struct Command {
    std::string name;
    // Shown in the help and not used for parsing; it has to be kept in step by hand with what
    // `run` reads.
    std::string arguments;
    std::string help;
    void (*run)(Call&);
};

// The help lists the commands in this order.
const std::vector<Command> COMMANDS = {
    {"wait", "SECONDS", "let time pass", [](Call& call) { call.driver.wait(call.seconds()); }},
    {"until", "\"TEXT\"", "wait for a text to show, for at most ten minutes",
     [](Call& call) { call.driver.waitForText(call.word(), 10min); }},
    {"tap", "X Y | \"LABEL\"", "tap a point or a text", tap},
    {"down", "X Y", "put the finger down", [](Call& call) { call.driver.down(call.point()); }},
    {"move", "X Y", "move it", [](Call& call) { call.driver.move(call.point()); }},
    {"up", "", "lift it", [](Call& call) { call.driver.up(); }},
    {"drag", "SECONDS X Y X Y ...", "drag through the points", drag},
    {"type", "TEXT", "type into the input that has the focus",
     [](Call& call) { call.driver.type(call.rest()); }},
    {"key", "NAME", "enter, tab, backspace, delete, left, right, home, end, selectall, copy, cut, paste",
     pressKey},
    {"back", "", "press the back key", [](Call& call) { call.driver.back(); }},
    {"network", "on | off | hold", "answer requests, fail them in transport, or keep their replies waiting",
     setNetwork},
    {"open", "CLASS", "show a page that no tile opens: ChangeStartDate, VerifyManagerPage, Analyzer, ...",
     [](Call& call) { call.driver.open(call.word()); }},
    {"monkey", "SECONDS", "touch at random", [](Call& call) { call.driver.monkey(call.seconds()); }},
    {"tutorial", "[SCENE]", "let the scripted player take the tutorial, to that scene or to its end",
     takeTutorial},
    {"play", "[SECONDS]", "let it play for a while, or to the game-over screen and print the result", play},
    {"shot", "FILE.png", "save a picture of the window", [](Call& call) { call.driver.shot(call.word()); }},
    {"texts", "", "print each visible text with its box: x, y, width, height", printTexts},
    {"sounds", "", "print the sounds played since last asked", printSounds},
};

void runLine(Driver& driver, Understudy& understudy, const std::string& line, std::ostream& output) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == COMMANDS.end()) throw DriveError("there is no command " + name);
    // For `tap 640 360` the call receives " 640 360". For a bare `up` the name is the whole line,
    // and `substr` at its very end gives an empty string instead of throwing.
    Call call(driver, understudy, line.substr(name.size()), output);
    command->run(call);
    // Checked after the command has run, so `up 5` lifts the finger and then throws.
    if (!call.atEnd()) throw DriveError("too many arguments for " + name);
    output.flush();
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    Understudy understudy;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number in an error matches the line in the
        // script.
        ++number;
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runLine(driver, understudy, line, output);
        } catch (const std::exception& error) {
            throw DriveError("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

std::string commandHelp() {
    constexpr int FORM_WIDTH = 26;
    std::ostringstream help;
    for (const Command& command : COMMANDS) {
        // `setw` holds for one output, so the form is joined into a single string first. The
        // longest form, that of `drag`, has 24 characters, which leaves two blanks before its
        // help; one over 26 would run straight into it.
        help << "  " << std::left << std::setw(FORM_WIDTH) << command.name + " " + command.arguments
             << command.help << '\n';
    }
    return help.str();
}

}  // namespace velko
