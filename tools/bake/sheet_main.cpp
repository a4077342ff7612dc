/*
 * Draws chosen pictures on contact sheets from the command line. The arguments become a request,
 * which names either sheets on disk or words to search the clip art for; both ways end in a list
 * of sheets, so the drawing that follows is the same. Faults travel as exceptions to main, which
 * prints them and returns 1.
 */
#include <algorithm>
#include <iostream>
#include <list>
#include <set>

#include "bake/Text.h"
#include "bake/picture/ContactSheet.h"
#include "bake/picture/Rig.h"

namespace velko::bake {
namespace {

constexpr auto USAGE = R"(Usage: ./dev sheet FOLDER|SHEET.svg [FILE.png] [--only PREFIX,...]
       ./dev sheet --find WORD,... [FILE.png]

Draws pictures on labelled pages and prints the pages' file names (by default build/sheet.png).
  --only   only the pictures whose names begin so, enlarged and with every frame; rigs with their animations
  --find   the clip art whose name holds one of the words; "noto:fish" searches one package)";

struct Request {
    fs::path project;
    std::vector<std::string> only;
    std::vector<std::string> find;
    fs::path subject;
    fs::path output;
};

Request parseRequest(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw std::runtime_error(USAGE);
    Request request{.project = arguments.front()};
    // The default lies in the project, whereas a file named by the user is taken as it stands,
    // from the current folder if relative.
    request.output = request.project / "build/sheet.png";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option without a value after it falls through to the usage error. Giving an option
        // again replaces its earlier list.
        if ((argument == "--only" || argument == "--find") && i + 1 < arguments.size()) {
            (argument == "--only" ? request.only : request.find) = split(arguments[++i], ",");
        } else if (argument.ends_with(".png")) {
            request.output = argument;
        } else if (!argument.starts_with('-') && request.subject.empty()) {
            request.subject = argument;
        } else {
            throw std::runtime_error(USAGE);
        }
    }
    // Exactly one of the two is needed: a folder or sheet, or words to find.
    if (request.subject.empty() == request.find.empty()) throw std::runtime_error(USAGE);
    return request;
}

std::list<Sheet> namedSheets(const Request& request) {
    // The first place where the subject exists wins, so a folder among the assets hides one of the
    // same name in the current folder.
    for (const auto& base : {request.project / ASSETS_FOLDER, request.project, fs::current_path()}) {
        const fs::path path = base / request.subject;
        if (!fs::exists(path)) continue;
        const auto files = fs::is_directory(path) ? filesIn(path, ".svg") : std::vector{path};
        return {files.begin(), files.end()};
    }
    throw std::runtime_error("There is no folder or sheet " + inQuotes(request.subject.string()));
}

/// Prints the names too. Skin tones would crowd out all else, so they show only when asked for.
std::list<Sheet> foundClipArt(const Request& request, const Library& library) {
    std::string symbols;
    std::set<std::string> seen;
    for (const auto& word : request.find) {
        for (const auto& name : library.searchClipArt(word)) {
            const bool unaskedTone = name.ends_with("skin-tone") && word.find("skin") == word.npos;
            // A name found by two words is taken once; twice, it would make the sheet below throw
            // for a repeated id.
            if (unaskedTone || !seen.insert(name).second) continue;
            std::cout << name << "\n";
            symbols +=
                "<symbol viewBox=\"0 0 96 96\" id=" + inQuotes(name) + " data-from=" + inQuotes(name) + "/>";
        }
    }
    std::list<Sheet> sheets;
    // The finds become a sheet in memory, with a symbol for each name, and are then drawn like any
    // other.
    sheets.emplace_back("clip art", "<svg>" + symbols + "</svg>");
    return sheets;
}

void drawSheets(const Request& request) {
    const Library library(request.project);
    // Pictures point to the sheets they come from, so the sheets must live until the pages are
    // drawn. A list also keeps each sheet at its address.
    const auto sheets = request.find.empty() ? namedSheets(request) : foundClipArt(request, library);
    const auto wanted = [&](const Picture& picture) {
        const auto begins = [&](const std::string& prefix) { return picture.name.starts_with(prefix); };
        return request.only.empty() || std::ranges::any_of(request.only, begins);
    };
    std::vector<Picture> pictures;
    for (const Sheet& sheet : sheets) {
        for (const Picture& picture : picturesOf(sheet, library)) {
            if (!wanted(picture)) continue;
            pictures.push_back(picture);
            // Animation frames follow the rig's own picture, and only when names were asked for.
            if (picture.isRig && !request.only.empty())
                std::ranges::move(Rig(picture, library).previews(), std::back_inserter(pictures));
        }
    }
    if (pictures.empty()) throw std::runtime_error("There are no such pictures");

    const auto pages =
        drawContactSheet(pictures, library, request.only.empty() ? Detail::overview : Detail::close);
    // A bare file name has no parent folder, so the path is made absolute first.
    fs::create_directories(fs::absolute(request.output).parent_path());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        fs::path file = request.output;
        // The first page keeps the name given and the others are numbered from 2: sheet.png,
        // sheet-2.png, sheet-3.png.
        if (i > 0) file.replace_filename(file.stem().string() + "-" + std::to_string(i + 1) + ".png");
        pages[i].savePng(file);
        std::cout << file.string() << "\n";
    }
}

}  // namespace
}  // namespace velko::bake

/// The first argument is the project's folder; ./dev supplies it.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is looked for before anything is parsed, so it works beside arguments that would be
    // refused.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << velko::bake::USAGE << "\n";
        return 0;
    }
    try {
        velko::bake::drawSheets(velko::bake::parseRequest(arguments));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
