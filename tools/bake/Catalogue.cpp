/*
 * Builds the catalogue from the policy file of the main folder and the entry file in each game's
 * folder. Each entry is checked against its folder, completed from the game's data file and filed
 * under its number. The entries are then copied into the policy document, in memory only, and the
 * result is returned as text together with the map of games.
 */
#include "bake/Catalogue.h"

#include "bake/Text.h"
#include "bake/XmlFile.h"

namespace velko::bake {
namespace {

void checkEntry(const XmlFile& file, const Folder& game) {
    const auto entry = file.root();
    // as_int gives 0 for an attribute that is missing or not a number, so the test for less than 1
    // covers those cases too.
    if (entry.name() != std::string_view("activity") || entry.attribute("no").as_int() < 1 ||
        !entry.attribute("cognition")) {
        throw file.errorAt(entry, R"(expected <activity no="NUMBER" className="..." cognition="LETTERS"/>)");
    }
    const auto parts = split(entry.attribute("className").value(), ".");
    // For the folder attention/arrowswipe, "attention.arrowswipe.ArrowSwipe" passes: the first two
    // parts give the folder, and the class in lower case equals the second. A missing className
    // splits into no parts and fails on the count.
    if (parts.size() != 3 || parts[0] + "/" + parts[1] != game.name || toLower(parts[2]) != parts[1]) {
        throw file.errorAt(entry, "className must be category.folder.Class for the folder " + game.name);
    }
}

/// Fills in what the entry leaves out from the game's data file.
void completeEntry(const XmlFile& file, const Folder& game) {
    auto entry = file.root();
    const std::string name = game.source.filename();
    const fs::path dataFile = game.source / (name + "_data.xml");
    if (!fs::exists(dataFile)) throw file.errorAt(entry, "the game has no " + dataFile.filename().string());
    const XmlFile data(dataFile);
    const auto names = data.root().child("activity");

    const auto fill = [&](const char* attribute, const std::string& value) {
        // What the entry states itself wins, even if it is empty. Only a value that is really
        // needed can raise the fault below.
        if (entry.attribute(attribute)) return;
        if (value.empty())
            throw data.errorAt(data.root(), "the catalogue finds no " + inQuotes(attribute) + " here");
        setAttribute(entry, attribute, value);
    };
    fill("data", "data=" + name + "_data&asset=" + name);
    fill("fullscore", data.root().child_value("fullscore"));
    fill("nickname", names.attribute("nickname").value());
    // Must follow the nickname: it copies the entry's own, which may have been filled in just
    // above.
    fill("name", entry.attribute("nickname").value());

    for (const auto locale : names.children("locale")) {
        const char* language = locale.attribute("language").value();
        // A language that the entry already has is left alone. As this also finds locales added by
        // this loop, the first of two for one language wins.
        if (entry.find_child_by_attribute("locale", "language", language)) continue;
        const auto added = entry.append_child("locale");
        setAttribute(added, "language", language);
        setAttribute(added, "nickname", locale.attribute("nickname").value());
    }
}

}  // namespace

Catalogue assembleCatalogue(const Folder& main, const std::vector<Folder>& games) {
    Catalogue catalogue;
    // Ordered by number, so the catalogue does not depend on the order of the folders.
    std::map<int, XmlFile> entries;
    for (const Folder& game : games) {
        if (!fs::exists(game.source / ENTRY_FILE)) continue;
        XmlFile file(game.source / ENTRY_FILE);
        checkEntry(file, game);
        completeEntry(file, game);
        const int number = file.root().attribute("no").as_int();
        // emplace leaves an existing holder in place, so the message can name the game that came
        // first.
        if (const auto [holder, isNew] = catalogue.games.emplace(number, game); !isNew) {
            throw file.errorAt(file.root(),
                               "number " + toText(number) + " is taken by " + holder->second.name);
        }
        entries.emplace(number, std::move(file));
    }

    const XmlFile policy(main.source / CATALOGUE_FILE);
    auto source = policy.root().child("source");
    const auto allGames = policy.root().child("allgames");
    if (!source || !allGames) throw policy.errorAt(policy.root(), "expected <source/> and <allgames/>");
    std::string numbers;
    for (const auto& [number, file] : entries) {
        source.append_copy(file.root());
        numbers += (numbers.empty() ? "" : ",") + std::to_string(number);
    }
    // Replaces the text that was there. Games 12 and 3 give "3,12".
    allGames.text() = numbers.c_str();
    catalogue.xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + toXml(policy.root(), pugi::format_indent);
    return catalogue;
}

}  // namespace velko::bake
