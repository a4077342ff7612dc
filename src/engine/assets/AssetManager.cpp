/*
 * Fills tables of assets by name from folders and answers lookups out of them, turning to the
 * fallback manager for what is not here. `load` sends each file to a reader chosen by its name or
 * extension. Atlases, sound lists and rigs are read on the spot, whereas other XML, JSON and text
 * files are only noted by path and read when asked for. Lookups by name share `find`, `names` and
 * `dataFile`, which take a member pointer to say which table is meant.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Ambient.h"
#include "engine/display/Bitmap.h"
#include "engine/ports/Ports.h"
#include "engine/skeleton/Rig.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SOUND_INDEX = "sounds.xml";

// The transparent comparison lets a `string_view` be looked up without building a string, and the
// order keeps names with a common prefix side by side.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Starts at the first name not below the prefix and stops at the first that lacks it: of "cap",
// "card", "card_2" and "cart", the prefix "card" gives the middle two. An empty prefix gives every
// name.
template <class T>
std::vector<std::string> namesWithPrefix(const ByName<T>& entries, std::string_view prefix) {
    std::vector<std::string> names;
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    return names;
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string() + ": cannot be read");
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// A file that cannot be opened fails here in the same way as one that is malformed, since pugixml
// reports both in the result.
pugi::xml_document readXml(const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) throw DataError(file.string() + ": " + result.description());
    return document;
}

/// Groups of numbers, separated by commas, of `size` numbers each.
std::vector<std::vector<double>> groupsOf(const std::string& text, std::size_t size) {
    // With a size of 2, "0 0,8 0,8 5" gives three groups. An empty text gives none, which is how
    // an absent attribute passes through.
    std::vector<std::vector<double>> groups;
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        std::istringstream numbers(item);
        auto& group = groups.emplace_back(size);
        for (double& number : group) {
            if (!(numbers >> number)) throw DataError("not " + std::to_string(size) + " numbers: " + item);
        }
    }
    return groups;
}

// Absent numbers read as 0 and an absent `opaque` as false. The texture shares ownership of its
// page's bitmap.
Texture regionTexture(const std::shared_ptr<Bitmap>& page, pugi::xml_node region) {
    const auto number = [region](const char* name) { return region.attribute(name).as_double(); };
    Texture texture{page,
                    {number("x"), number("y"), number("width"), number("height")},
                    {number("unitsWide"), number("unitsHigh")},
                    region.attribute("opaque").as_bool()};
    const pugi::xml_attribute inked = region.attribute("inked"), outline = region.attribute("outline"),
                              solid = region.attribute("solid"), near = region.attribute("near");
    // A region with none of the four keeps its plain texture; when at least one is there, the
    // others go to `withInk` empty.
    if (!inked && !outline && !solid && !near) return texture;
    std::vector<Rect> parts;
    for (const auto& box : groupsOf(inked.value(), 4)) parts.push_back({box[0], box[1], box[2], box[3]});
    std::vector<Point> corners;
    for (const auto& corner : groupsOf(outline.value(), 2)) corners.push_back({corner[0], corner[1]});
    Rect middle;
    for (const auto& box : groupsOf(solid.value(), 4)) middle = {box[0], box[1], box[2], box[3]};
    std::vector<Point> closer;
    for (const auto& corner : groupsOf(near.value(), 2)) closer.push_back({corner[0], corner[1]});
    return texture.withInk(parts, corners, middle, closer);
}

/// Those that the page's pictures were drawn at, where it says; else the fewest pixels that any region of the
/// page gives a design unit; 0 where none says.
double pixelsPerUnit(pugi::xml_node page) {
    // A region 200 pixels wide over 100 units gives 2, and 90 pixels high over 60 units gives 1.5,
    // so the page counts as 1.5 unless its own attribute is above 0.
    if (const double drawnAt = page.attribute("pixelsPerUnit").as_double(); drawnAt > 0) return drawnAt;
    double fewest = 0;
    for (const pugi::xml_node region : page.children("region")) {
        for (const auto& [pixels, units] :
             {std::pair{"width", "unitsWide"}, std::pair{"height", "unitsHigh"}}) {
            const double across = region.attribute(units).as_double();
            // An absent size reads as 0 and must not become a divisor.
            if (across <= 0) continue;
            const double density = region.attribute(pixels).as_double() / across;
            // Here 0 means that no density has been found yet, so the first one is taken as it is.
            if (fewest == 0 || density < fewest) fewest = density;
        }
    }
    return fewest;
}

// Does nothing while no `onMissingAsset` is set.
void reportMissing(std::string_view name) {
    if (const auto& report = enginePorts().onMissingAsset) report(name);
}

}  // namespace

// Defined here so that the header needs neither pugixml nor the maps. All but `parsedXml` are
// filled by `load`; that one grows as `xml` is called.
struct AssetManager::Contents {
    ByName<Texture> textures;
    ByName<Sound> sounds;
    ByName<std::shared_ptr<const Rig>> rigs;
    ByName<fs::path> xmlFiles, jsonFiles, textFiles;
    std::vector<std::shared_ptr<Bitmap>> pages;
    std::map<fs::path, pugi::xml_document> parsedXml;

    void addFile(const fs::path& file);
    void addAtlas(const fs::path& index);
    void addSounds(const fs::path& index);
    void addRigs(const fs::path& file);
};

// Files with other extensions are ignored. Each kind has its own table, so level.xml and
// level.json can share a name. Text and CSV files share one: of level.csv and level.txt in a
// folder, the latter sorts last and wins.
void AssetManager::Contents::addFile(const fs::path& file) {
    const fs::path extension = file.extension();
    // Must come before the test for ".xml", or the sound list would be filed as ordinary data.
    if (file.filename() == SOUND_INDEX) {
        addSounds(file);
    } else if (extension == ".atlas") {
        addAtlas(file);
    } else if (extension == ".rigs") {
        addRigs(file);
    } else if (extension == ".xml") {
        xmlFiles[file.stem()] = file;
    } else if (extension == ".json") {
        jsonFiles[file.stem()] = file;
    } else if (extension == ".txt" || extension == ".csv") {
        textFiles[file.stem()] = file;
    }
}

void AssetManager::Contents::addAtlas(const fs::path& index) {
    const pugi::xml_document atlas = readXml(index);
    for (const pugi::xml_node page : atlas.document_element().children("page")) {
        // The picture's path is relative to the folder of the index, not to the working directory.
        const auto bitmap = bitmapFromFile(index.parent_path() / page.attribute("file").value(),
                                           page.attribute("width").as_int(),
                                           page.attribute("height").as_int(), pixelsPerUnit(page));
        pages.push_back(bitmap);
        if (const pugi::xml_node white = page.child("white")) {
            const auto number = [white](const char* name) { return white.attribute(name).as_double(); };
            bitmap->holdWhite({number("x"), number("y"), number("width"), number("height")});
        }
        for (const pugi::xml_node region : page.children("region")) {
            // Assignment rather than insertion, so a later region of the same name replaces the
            // earlier one. Sounds and rigs follow the same rule.
            textures[region.attribute("name").value()] = regionTexture(bitmap, region);
        }
    }
}

void AssetManager::Contents::addSounds(const fs::path& index) {
    const pugi::xml_document list = readXml(index);
    for (const pugi::xml_node entry : list.document_element().children("sound")) {
        const std::string name = entry.attribute("name").value();
        sounds[name] = {.name = name,
                        .file = index.parent_path() / entry.attribute("file").value(),
                        .length = Seconds{entry.attribute("seconds").as_double()}};
    }
}

void AssetManager::Contents::addRigs(const fs::path& file) {
    const pugi::xml_document list = readXml(file);
    for (const pugi::xml_node rig : list.document_element().children("rig"))
        rigs[rig.attribute("name").value()] = Rig::read(rig);
}

AssetManager::AssetManager(const AssetManager* fallback)
    : _fallback(fallback), _contents(std::make_unique<Contents>()) {}

AssetManager::~AssetManager() = default;

// Can be called for several folders, and a later one overrides the names of an earlier one. When
// an index is malformed the error leaves this method, and the files handled before it stay loaded.
void AssetManager::load(const fs::path& folder) {
    std::error_code absent;
    // With an error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, and so an empty list.
    std::vector<fs::path> files(fs::directory_iterator(folder, absent), {});
    // Where two files define one name, the same one wins on every machine.
    std::ranges::sort(files);
    for (const fs::path& file : files) _contents->addFile(file);
}

// The same member pointer is applied to each manager along the chain, and the first that has the
// name wins. The result points into that manager's map, whose entries do not move when others are
// added; null means that none has it.
template <class Table>
const typename Table::mapped_type* AssetManager::find(Table Contents::*table, std::string_view name) const {
    const Table& entries = *_contents.*table;
    if (const auto found = entries.find(name); found != entries.end()) return &found->second;
    return _fallback ? _fallback->find(table, name) : nullptr;
}

// The two lists are never mixed: if this manager has only "card_1" and the fallback has "card_1"
// and "card_2", the result is "card_1" alone. A set of pictures can thus be replaced by a shorter
// one.
template <class Table>
std::vector<std::string> AssetManager::names(Table Contents::*table, std::string_view prefix) const {
    std::vector<std::string> own = namesWithPrefix(*_contents.*table, prefix);
    return own.empty() && _fallback ? _fallback->names(table, prefix) : own;
}

// `extension` plays no part in the search; it only completes the error message.
template <class Table>
const fs::path& AssetManager::dataFile(Table Contents::*table, std::string_view name,
                                       std::string_view extension) const {
    if (const fs::path* file = find(table, name)) return *file;
    throw DataError(std::string(name).append(extension) + ": no such data file");
}

std::vector<std::shared_ptr<Bitmap>> AssetManager::pages() const {
    return _contents->pages;
}

// Asks without reporting, so it suits names that may rightly be absent.
bool AssetManager::hasTexture(std::string_view name) const {
    return find(&Contents::textures, name) != nullptr;
}

Texture AssetManager::texture(std::string_view name) const {
    if (const Texture* found = find(&Contents::textures, name)) return *found;
    reportMissing(name);
    return {};
}

std::vector<Texture> AssetManager::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    // These names were just listed from the tables that `texture` searches, so none of them is
    // reported; only an empty result is, under its prefix.
    for (const std::string& name : textureNames(prefix)) found.push_back(texture(name));
    if (found.empty()) reportMissing(prefix);
    return found;
}

std::vector<std::string> AssetManager::textureNames(std::string_view prefix) const {
    return names(&Contents::textures, prefix);
}

bool AssetManager::hasSound(std::string_view name) const {
    return find(&Contents::sounds, name) != nullptr;
}

Sound AssetManager::sound(std::string_view name) const {
    if (const Sound* found = find(&Contents::sounds, name)) return *found;
    reportMissing(name);
    return {};
}

std::vector<std::string> AssetManager::soundNames(std::string_view prefix) const {
    return names(&Contents::sounds, prefix);
}

// Rigs were built during `load`, so callers share one object that stays alive for as long as any
// of them holds it.
std::shared_ptr<const Rig> AssetManager::rig(std::string_view name) const {
    if (const auto* found = find(&Contents::rigs, name)) return *found;
    throw DataError(std::string(name) + ": no such rig");
}

// Parses a file at the first request and keeps the document, because the node returned only refers
// into it. The cache belongs to the manager that was asked, even when the path came from its
// fallback.
pugi::xml_node AssetManager::xml(std::string_view name) const {
    const fs::path& file = dataFile(&Contents::xmlFiles, name, ".xml");
    pugi::xml_document& document = _contents->parsedXml[file];
    // No root element means not parsed yet. If reading throws, the empty entry stays behind and
    // the next call tries again.
    if (!document.document_element()) document = readXml(file);
    return document.document_element();
}

// Reads and parses the file anew at each call, unlike `xml`, so keep the result if it is needed
// often.
Json AssetManager::json(std::string_view name) const {
    const fs::path& file = dataFile(&Contents::jsonFiles, name, ".json");
    return Json::parse(readFile(file), file.string());
}

std::string AssetManager::text(std::string_view name) const {
    return readFile(dataFile(&Contents::textFiles, name, " (.txt or .csv)"));
}

// While the engine has no assets, an empty manager takes their place. Lookups then end as for any
// missing name, and callers need no null check.
const AssetManager& assets() {
    static const AssetManager NONE;
    const AssetManager* current = engineAssets();
    return current ? *current : NONE;
}

}  // namespace velko
