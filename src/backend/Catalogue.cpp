/*
 * Reads the game list from an XML file into a map by game number, splitting each class path into a
 * category and a name. An entry that repeats a number replaces the earlier one.
 */
#include "backend/Catalogue.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace velko::backend {
namespace {

std::string protocolName(const std::string& className) {
    // Class names that differ from the names used elsewhere; any other is kept as it is.
    static const std::map<std::string, std::string> EXCEPTIONS = {
        {"Differences", "FindDifferences"}, {"GardenerDilemma", "Gardener'sDilemma"},
        {"MissingBlock", "MissingBlocks"},  {"VororoDuderoz", "SweetMahjong"},
        {"VovivIzizi", "SOSCall"},
    };
    const auto exception = EXCEPTIONS.find(className);
    return exception == EXCEPTIONS.end() ? className : exception->second;
}

}  // namespace

Catalogue readCatalogue(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw std::runtime_error(file.string() + ": " + parsed.description());
    }
    Catalogue catalogue;
    for (const auto entry : document.child("data").child("source").children("activity")) {
        const std::string path = entry.attribute("className").value();
        // "memory.x.Differences" gives the category "memory" and the name "FindDifferences". A
        // path without a dot serves whole as both.
        catalogue[entry.attribute("no").as_int()] = {.category = path.substr(0, path.find('.')),
                                                     .name = protocolName(path.substr(path.rfind('.') + 1)),
                                                     .fullscore = entry.attribute("fullscore").as_int()};
    }
    return catalogue;
}

}  // namespace velko::backend
