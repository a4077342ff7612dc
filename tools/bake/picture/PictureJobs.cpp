/*
 * Builds the jobs that bake SVG sheets and game cards into atlases. Each job carries a string made
 * from its inputs, so that a changed source gives a changed string, and a function that does the
 * drawing when it is run. A sheet's job draws its pictures in parallel, gathers plain textures and
 * the parts of rigs into one list, and writes the atlas from that. The card job instead loads
 * finished screenshots and writes two atlases from them.
 */
#include "bake/picture/PictureJobs.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bake/Parallel.h"
#include "bake/Text.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/Composer.h"
#include "bake/picture/Rig.h"

namespace velko::bake {
namespace {

/// Change this when the same sources are to give other pictures.
constexpr auto VERSION = "pictures 9";
/// And this when the same cards are to give other files.
constexpr auto CARDS_VERSION = " cards 2";

constexpr auto CARD = "card";
constexpr auto CARD_ATLAS = "screenshots";
/// The same pictures, each on a page of its own, for a card that is shown by itself.
constexpr auto SINGLE_CARD_ATLAS = "cards";
constexpr Box CARD_UNITS = {.width = 240, .height = 135};
constexpr int CARD_PIXELS_WIDE = 360;
constexpr int CARD_PIXELS_HIGH = 203;

// Gives at least one pixel, so that a very thin box still has a bitmap: 0.2 units at 2 pixels each
// round to 0 and become 1.
int toPixels(double units, double pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

Texture bakePicture(const Picture& picture, Composer& composer, const fs::path& folder,
                    double pixelsPerUnit) {
    const fs::path replacement = folder / (picture.name + ".png");
    const bool replaced = picture.name != CARD && fs::exists(replacement);
    // The limit holds for drawn pictures only: with 3 pixels asked for and a resolution of 2, a
    // drawing gets 2 and a replacement file 3.
    if (picture.resolution && !replaced) pixelsPerUnit = std::min(pixelsPerUnit, *picture.resolution);
    const int width = toPixels(picture.box.width, pixelsPerUnit);
    const int height = toPixels(picture.box.height, pixelsPerUnit);
    return {picture.name,
            picture.box.width,
            picture.box.height,
            replaced ? Bitmap::fromFile(replacement, width, height) : composer.draw(picture, width, height),
            pixelsPerUnit,
            !picture.clip.empty(),
            picture.page};
}

Products bakeSheet(const fs::path& file, const Folder& folder, const Library& library, double pixelsPerUnit) {
    const Sheet sheet(file);
    const auto pictures = picturesOf(sheet, library);
    Products products;
    // Names are checked for the whole sheet, rigs included, before the first picture is drawn.
    for (const Picture& picture : pictures) {
        if (!products.pictures.emplace(picture.name, sheet.lineOf(picture.symbol.node)).second) {
            throw sheet.errorAt(picture.symbol.node, inQuotes(picture.name) + " is defined twice");
        }
    }

    // With a slot for each picture, the workers write side by side without a lock, and the order
    // stays that of the sheet whichever ends first.
    std::vector<Texture> textures(pictures.size());
    std::vector<BakedRig> rigs(pictures.size());
    std::mutex mutex;
    inParallel(pictures.size(), [&](std::size_t index) {
        const Picture& picture = pictures[index];
        Composer composer(library);
        if (picture.isRig) {
            rigs[index] = Rig(picture, library).bake(pixelsPerUnit);
        } else {
            textures[index] = bakePicture(picture, composer, folder.source, pixelsPerUnit);
        }
        // The set of borrowed names is shared by the workers, so it alone is filled under the
        // lock.
        const std::scoped_lock lock(mutex);
        products.borrowed.insert(composer.borrowed().begin(), composer.borrowed().end());
        products.borrowed.merge(rigs[index].borrowed);
    });

    // A rig leaves its slot here empty and nameless; such slots go before the rigs' own textures
    // are added.
    std::erase_if(textures, [](const Texture& texture) { return texture.name.empty(); });
    std::string rigsXml;
    for (BakedRig& rig : rigs) {
        std::ranges::move(rig.textures, std::back_inserter(textures));
        rigsXml += rig.xml;
    }
    products.files = writeAtlas(std::move(textures), folder.baked, file.stem());
    if (!rigsXml.empty()) {
        products.files.push_back(file.stem().string() + ".rigs");
        writeFile(folder.baked / products.files.back(), "<rigs>\n" + rigsXml + "</rigs>\n");
    }
    return products;
}

std::optional<fs::path> cardOf(const Folder& game) {
    // The PNG wins where a game has both.
    for (const char* extension : {".png", ".jpg"}) {
        if (auto file = game.source / (CARD + std::string(extension)); fs::exists(file)) return file;
    }
    return std::nullopt;
}

}  // namespace

Jobs sheetJobs(const Folder& folder, const Library& library, double pixelsPerUnit) {
    // A replacement may serve any sheet of the folder, so a change to one alters the inputs of
    // every sheet's job.
    std::string common = VERSION + toText(pixelsPerUnit) + library.clipArtVersion();
    for (const auto& file : replacementsIn(folder.source))
        common += file.filename().string() + readFile(file);
    Jobs jobs;
    for (const auto& file : filesIn(folder.source, ".svg")) {
        // The library is held by reference and must outlive the jobs; the rest is copied into
        // them.
        jobs.push_back({folder, file.filename(), common + readFile(file),
                        [=, &library] { return bakeSheet(file, folder, library, pixelsPerUnit); }});
    }
    return jobs;
}

Job cardJob(const Folder& main, const std::map<int, Folder>& games) {
    std::string inputs = std::string(VERSION) + CARDS_VERSION;
    std::vector<std::pair<std::string, fs::path>> cards;
    for (const auto& [number, game] : games) {
        if (const auto file = cardOf(game)) {
            cards.emplace_back("screenshot_" + std::to_string(number), *file);
            inputs += cards.back().first + readFile(*file);
        }
    }
    return {main, CARD_ATLAS, inputs, [main, cards] {
                std::vector<Texture> textures;
                std::vector<Texture> singles;
                for (const auto& [name, file] : cards) {
                    textures.push_back({name, CARD_UNITS.width, CARD_UNITS.height,
                                        Bitmap::fromFile(file, CARD_PIXELS_WIDE, CARD_PIXELS_HIGH),
                                        CARD_PIXELS_WIDE / CARD_UNITS.width});
                    // The copy has to be made before the list is moved into the first atlas. Game
                    // 3 gives "screenshot_3" there and "single_screenshot_3" here, on a page of
                    // that name.
                    Texture& single = singles.emplace_back(textures.back());
                    single.name = "single_" + name;
                    single.page = single.name;
                }
                Products products{.files = writeAtlas(std::move(textures), main.baked, CARD_ATLAS)};
                std::ranges::move(writeAtlas(std::move(singles), main.baked, SINGLE_CARD_ATLAS),
                                  std::back_inserter(products.files));
                return products;
            }};
}

std::vector<fs::path> replacementsIn(const fs::path& folder) {
    auto files = filesIn(folder, ".png");
    std::erase_if(files, [](const fs::path& file) { return file.stem() == CARD; });
    return files;
}

}  // namespace velko::bake
