/*
 * Reads the catalogue of games, zoo places, landmarks and theme from an XML file, with its texts
 * in one language. Catalogue::load parses the file and hands the root to a Reader, which fills a
 * Catalogue section by section and gives it away. The sections depend on each other: categories
 * must be there before the games that name them, and games before the list that refers to them.
 * Missing elements or attributes and malformed numbers raise a DataError, to which load adds the
 * file's name.
 */
#include "app/Catalogue.h"

#include <pugixml.hpp>

#include "app/Constants.h"
#include "app/util/Files.h"
#include "app/util/Strings.h"
#include "engine/assets/Json.h"

namespace velko {
namespace {

using Element = pugi::xml_node;

constexpr const char* THEME_ID = "02";

// Never returns, so callers may go on as if the check had passed, and textSet can end on it
// without a return value. The message starts with the element, as in "<animal> has no sx".
[[noreturn]] void reject(Element element, const std::string& problem) {
    throw DataError("<" + std::string(element.name()) + "> " + problem);
}

Element child(Element parent, const char* name) {
    // pugixml answers a missing child with a null node that reads as empty, so without this test a
    // lost section would pass as one with nothing in it.
    if (!parent.child(name)) reject(parent, "has no <" + std::string(name) + ">");
    return parent.child(name);
}

std::string text(Element element, const char* attribute) {
    // Only a missing attribute is refused; one that is there but empty comes back as an empty
    // string.
    if (!element.attribute(attribute)) reject(element, "has no " + std::string(attribute));
    return element.attribute(attribute).value();
}

int number(Element element, const char* attribute) {
    const auto value = parseInt(text(element, attribute));
    if (!value) reject(element, "needs a whole number as its " + std::string(attribute));
    return *value;
}

// Splits an attribute that must have exactly so many parts: with a comma and a count of 2, "r,h"
// passes and "r" is refused.
std::vector<std::string> pieces(Element element, const char* attribute, char separator, std::size_t count) {
    auto parts = split(text(element, attribute), separator);
    if (parts.size() != count) reject(element, "has a malformed " + std::string(attribute));
    return parts;
}

/// A JSON number, or a text that holds a decimal or a "0x" number.
Color colorOf(const Json& value) {
    if (!value.isText()) return value.as<int>();
    const std::string digits = value.text();
    // "0x00FF00" loses its first two characters and is read in base 16 as 65280, while "255" is
    // read as decimal. Only a small x marks a hexadecimal number.
    const auto color = digits.starts_with("0x") ? parseInt(digits.substr(2), 16) : parseInt(digits);
    if (!color) throw DataError('"' + digits + "\" is no colour");
    return *color;
}

ThemeProps readTheme(Element background) {
    const Element theme = background.find_child_by_attribute("theme", "id", THEME_ID);
    if (!theme) reject(background, std::string("has no theme ") + THEME_ID);
    // The theme's settings are JSON held as the text of the XML element; the second argument names
    // the source.
    const Json props = Json::parse(theme.text().get(), "<theme>");
    return {colorOf(props["mainColor"]), colorOf(props["subColor"]), colorOf(props["warnColor"]),
            colorOf(props["disabledColor"]), props["image"].text()};
}

GameData readLaunchVariables(Element entry) {
    std::map<std::string, std::string> variables;
    // Splits before decoding, so an encoded "&" or "=" inside a value stays part of it. A pair
    // without exactly two sides, such as "a=b=c", is passed over, and a name given twice keeps its
    // last value.
    for (const std::string& pair : split(text(entry, "data"), '&')) {
        const auto sides = split(pair, '=');
        if (sides.size() == 2) variables[decodeFormValue(sides[0])] = decodeFormValue(sides[1]);
    }
    // A variable that was not given reads as an empty string, and storage is on only for the exact
    // word "yes".
    return {.data = variables["data"], .asset = variables["asset"], .storage = variables["storage"] == "yes"};
}

Catalogue::Place readPlace(Element animal) {
    using enum Catalogue::Place::Level;
    const auto type = pieces(animal, "type", ',', 2);
    const auto tapestry = pieces(animal, "tapestry", ',', 2);
    // The second part of tapestry is "t" for top or "b" for bottom, and anything else means
    // center. So "l,t" puts the card on the left at the top.
    const auto lower = tapestry[1] == "b" ? bottom : center;
    return {.name = text(animal, "name"),
            .position = {number(animal, "x"), number(animal, "y")},
            .marker = {number(animal, "sx"), number(animal, "sy")},
            .redMarks = type[0] == "r",
            .horizontalMarks = type[1] == "h",
            .cardOnLeft = tapestry[0] == "l",
            .cardLevel = tapestry[1] == "t" ? top : lower};
}

/// Fills a catalogue with the texts of one language.
class Reader {
public:
    explicit Reader(std::string_view language) : _language(language) {}

    // Works only on a Reader about to be thrown away, since it moves the finished catalogue out.
    // The texts come first because readGame checks each game against the categories, and
    // readAllGames needs the games.
    Catalogue read(Element root) && {
        readTexts(child(root, "ui"));
        for (const Element entry : child(root, "source").children("activity")) readGame(entry);
        readAllGames(child(root, "allgames"));
        for (const Element animal : child(root, "zoo").children("animal")) {
            _catalogue.zoo.push_back(readPlace(animal));
        }
        for (const Element landmark : child(root, "landmarks").children("landmark")) {
            _catalogue.landmarks.push_back({lowerCase(text(landmark, "id")),
                                            lowerCase(text(landmark, "country")),
                                            localized(landmark, "name")});
        }
        _catalogue.theme = readTheme(child(root, "background"));
        return std::move(_catalogue);
    }

private:
    /// The attribute of the element's `locale` for the language, if it has one.
    std::string translated(Element element, const char* attribute, const std::string& fallback) const {
        const Element locale = element.find_child_by_attribute("locale", "language", _language.c_str());
        // Without a matching locale this is a null node, whose attribute is null in turn, so both
        // a missing locale and a missing attribute lead to the fallback.
        return locale.attribute(attribute).as_string(fallback.c_str());
    }

    std::string localized(Element element, const char* attribute) const {
        // The element's own attribute is read first as the fallback, so it must be there even when
        // a translation exists.
        return translated(element, attribute, text(element, attribute));
    }

    Json textSet(Element parent, const char* name) const {
        // Tries the wanted language, then the default one. A set is taken whole from one language,
        // so a key missing from a translated set is not filled in from the default.
        for (const std::string& language : {_language, std::string(Constants::DEFAULT_LANGUAGE)}) {
            if (const Element set = parent.find_child_by_attribute(name, "language", language.c_str())) {
                return Json::parse(set.text().get(), "<" + std::string(name) + ">");
            }
        }
        reject(parent, "has no English <" + std::string(name) + ">");
    }

    void readTexts(Element ui) {
        for (const Element category : child(ui, "categories").children("category")) {
            const std::string word = text(category, "name");
            // The key stays the word from the file, which games refer to; only the shown name is
            // translated. Without a translation "space" is shown as "space perception", and other
            // words as they are.
            _catalogue.categories[word] =
                translated(category, "name", word == "space" ? "space perception" : word);
        }
        const Element activity = child(ui, "activity");
        // These texts are matched to the fields by position, so their order here must follow the
        // order in which the struct declares them.
        _catalogue.title = {localized(activity, "bestscore"), localized(activity, "next"),
                            localized(activity, "play"), localized(activity, "progress"),
                            localized(activity, "noProgress")};
        const Json graph = textSet(activity, "graph");
        _catalogue.graph = {graph["text1"].text(), graph["text2"].text(), graph["text3"].text()};
        const Json alert = textSet(ui, "alert");
        _catalogue.alert = {alert["alertOK"].text(), alert["alertCancel"].text()};
        const Json badge = textSet(ui, "badge");
        _catalogue.badge = {{badge["titles"][0].text(), badge["titles"][1].text()},
                            badge["dayTitle"].text(),
                            badge["weekTitle"].text(),
                            badge["giftTitle"].text(),
                            {badge["emptyTexts"][0].text(), badge["emptyTexts"][1].text()}};
    }

    void readGame(Element element) {
        // "memory.zoo.Lions" would give the category "memory", the class name "Lions", the asset
        // path "memory/zoo" and the full class name "activity.memory.zoo.Lions".
        const auto path = pieces(element, "className", '.', 3);
        // Both names prefer the translated nickname. They differ only where there is none: name
        // then falls back to the element's own name, and nickname to its own nickname.
        Catalogue::Entry entry{.no = number(element, "no"),
                               .className = path[2],
                               .category = path[0],
                               .fullscore = number(element, "fullscore"),
                               .name = translated(element, "nickname", text(element, "name")),
                               .nickname = localized(element, "nickname"),
                               .gameData = readLaunchVariables(element)};
        entry.gameData.assetPath = path[0] + "/" + path[1];
        entry.gameData.gameNo = entry.no;
        // Optional, unlike the attributes read through text: when missing it becomes an empty
        // string.
        entry.gameData.cognition = element.attribute("cognition").value();
        entry.gameData.className = "activity." + text(element, "className");

        const std::string which = "no. " + std::to_string(entry.no);
        if (entry.fullscore <= 0) reject(element, which + " needs a fullscore above 0");
        if (!_catalogue.categories.contains(entry.category)) reject(element, which + " is of no category");
        // emplace leaves an entry already under that number untouched and reports false, so a
        // repeated number is refused instead of one game silently hiding the other.
        if (!_catalogue.games.emplace(entry.no, entry).second) reject(element, which + " is there twice");
    }

    void readAllGames(Element list) {
        _catalogue.allGames = splitNumbers(list.text().get());
        // Every number listed must belong to a game read before, so later lookups from this list
        // find an entry.
        for (const int gameNo : _catalogue.allGames) {
            if (!_catalogue.find(gameNo))
                reject(list, "names " + std::to_string(gameNo) + ", which is no game");
        }
    }

    std::string _language;
    Catalogue _catalogue;
};

}  // namespace

Catalogue Catalogue::load(const std::filesystem::path& file, std::string_view language) {
    // Read outside the try, so an error from reading the file keeps its own message and does not
    // get the name added below.
    const std::string content = readFile(file);
    try {
        pugi::xml_document document;
        const auto parsed = document.load_buffer(content.data(), content.size());
        if (!parsed) throw DataError(parsed.description());
        return Reader(language).read(document.document_element());
    } catch (const DataError& error) {
        // Puts the path in front of the problem, as in "catalogue.xml: <animal> has no sx".
        // Exceptions of types other than DataError pass through unchanged.
        throw DataError(file.string() + ": " + error.what());
    }
}

// Gives nullptr for an unknown number. The pointer leads into this catalogue's own map, so it must
// not be kept longer than the catalogue.
const Catalogue::Entry* Catalogue::find(int gameNo) const {
    const auto entry = games.find(gameNo);
    return entry == games.end() ? nullptr : &entry->second;
}

}  // namespace velko
