#include "host/graphics/TextureCache.h"

#include "engine/display/Preload.h"
#include "engine/ports/Graphics.h"

#include <QOpenGLContext>
#include <algorithm>

namespace velko::host {
namespace {

/// Textures that the frame does not use are freed, the longest unused first, while they take more than the
/// first, or all textures together, those on their way included, more than the second.
constexpr std::size_t SPARE_BYTES = 8 << 20;
constexpr std::size_t BUDGET_BYTES = 40 << 20;
constexpr std::uint64_t MAX_UNUSED_FRAMES = 1800;
/// Atlas regions lie on a grid of four pixels, with a border as wide, so mipmaps that take more pixels of a
/// bitmap than that into one would mix neighbours.
constexpr double REGION_BORDER = 4;
constexpr int LAST_MIPMAP = 2;
constexpr std::size_t WORTH_LETTING_GO = 1 << 20;

int lastMipmap(double scale) {
    int level = 0;
    while (level < LAST_MIPMAP && (2 << level) <= REGION_BORDER * scale + 1e-9) ++level;
    return level;
}

/// Plain OpenGL ES 2 can neither limit mipmaps nor make them for every size.
bool canMipmap(const QOpenGLContext& context) {
    return !context.isOpenGLES() || context.format().majorVersion() >= 3;
}

}  // namespace

TextureCache::TextureCache() : _canMipmap(canMipmap(*QOpenGLContext::currentContext())) {
    initializeOpenGLFunctions();
}

TextureCache::~TextureCache() {
    while (!_entries.empty()) free(_entries.begin());
}

void TextureCache::beginFrame(const DrawList& frame, double pixelsPerUnit,
                              const std::function<void()>& letGoOfFreed) {
    ++_frame;
    Bitmap::setScreenPixelsPerUnit(pixelsPerUnit);
    std::vector<Bitmap*> toUpload;
    for (const Pass& pass : frame) {
        for (const Batch& batch : pass.batches) {
            for (Bitmap* used : {batch.material.bitmap, batch.material.second}) {
                if (!used) continue;
                Bitmap& bitmap = *used;
                Entry& entry = use(bitmap);
                if (bitmap.alphaOnly() || !isStale(entry, bitmap)) continue;
                // What is on its way counts already, so that what the frame can do without goes before it
                // comes.
                const double scale = bitmap.screenScale();
                entry.bytes = sizeof(Rgba) * static_cast<std::size_t>(reducedLength(bitmap.width(), scale)) *
                              reducedLength(bitmap.height(), scale);
                toUpload.push_back(&bitmap);
            }
        }
    }
    // A screen about to open will draw these.
    for (Bitmap* bitmap : Preload::wanted()) use(*bitmap);
    if (trim() >= WORTH_LETTING_GO) letGoOfFreed();
    const auto land = [this](Bitmap& bitmap, const Pixels& pixels) {
        Entry& entry = use(bitmap);
        if (!isStale(entry, bitmap)) return;
        bindOrCreate(entry);
        uploadPixels(entry, bitmap, pixels);
    };
    // A band at a time, so that a page never goes whole to the renderer beside its texture.
    const auto landBand = [this](Bitmap& bitmap, const Pixels& band, int top) {
        Entry& entry = use(bitmap);
        if (!isStale(entry, bitmap)) return;
        bindOrCreate(entry);
        const double scale = bitmap.screenScale();
        const int height = reducedLength(bitmap.height(), scale);
        if (top == 0) upload(entry, GL_RGBA, {band.width, height}, nullptr, scale);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.cells.data());
        if (top + band.height >= height) entry.revision = bitmap.revision();
    };
    Bitmap::readAhead(std::move(toUpload), land, landBand);
    Preload::landReady(land);
}

void TextureCache::bind(Bitmap& bitmap, bool minified) {
    Entry& entry = use(bitmap);
    bindOrCreate(entry);
    if (isStale(entry, bitmap)) {
        if (bitmap.alphaOnly()) {
            const AlphaPixels& alphas = bitmap.alphas();
            upload(entry, GL_ALPHA, {alphas.width, alphas.height}, alphas.cells.data(), 1);
            entry.revision = bitmap.revision();
        } else {
            bitmap.lend([&](const Pixels& pixels) { uploadPixels(entry, bitmap, pixels); });
        }
    }
    const bool mipmapped = minified && _canMipmap;
    if (mipmapped && !std::exchange(entry.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

GLuint TextureCache::makeTarget(Bitmap& bitmap) {
    Entry& entry = use(bitmap);
    const bool made = std::exchange(entry.isTarget, true);
    bindOrCreate(entry);
    // Made afresh, the storage of a target that a pass has just read would be held twice until that pass is
    // done.
    if (!made) upload(entry, GL_RGBA, {bitmap.width(), bitmap.height()}, nullptr, 1);
    return entry.name;
}

TextureCache::Entry& TextureCache::use(Bitmap& bitmap) {
    Entry& entry = _entries[bitmap.weak_from_this()];
    entry.lastUsed = _frame;
    return entry;
}

// A window that has grown since needs more of the picture.
bool TextureCache::isStale(const Entry& entry, const Bitmap& bitmap) {
    if (entry.isTarget) return false;
    return entry.revision != bitmap.revision() ||
           (!bitmap.alphaOnly() && bitmap.screenScale() > entry.scale + 1e-9);
}

void TextureCache::bindOrCreate(Entry& entry) {
    if (entry.name) return glBindTexture(GL_TEXTURE_2D, entry.name);
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureCache::upload(Entry& entry, GLenum format, PixelSize size, const void* data, double scale) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, data);
    if (_canMipmap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastMipmap(scale));
    entry.bytes = static_cast<std::size_t>(format == GL_ALPHA ? 1 : sizeof(Rgba)) * size.width * size.height;
    entry.scale = scale;
    entry.hasMipmaps = false;
}

void TextureCache::uploadPixels(Entry& entry, const Bitmap& bitmap, const Pixels& pixels) {
    upload(entry, GL_RGBA, {pixels.width, pixels.height}, pixels.cells.data(),
           static_cast<double>(pixels.width) / bitmap.width());
    entry.revision = bitmap.revision();
}

std::size_t TextureCache::trim() {
    std::size_t freedBytes = 0;
    std::size_t spareBytes = 0;
    std::size_t allBytes = 0;
    std::vector<Entries::iterator> spare;
    for (auto next = _entries.begin(); next != _entries.end();) {
        const auto entry = next++;
        if (entry->first.expired()) {
            freedBytes += entry->second.bytes;
            free(entry);
            continue;
        }
        allBytes += entry->second.bytes;
        if (entry->second.isTarget || entry->second.lastUsed == _frame) continue;
        spareBytes += entry->second.bytes;
        spare.push_back(entry);
    }
    std::ranges::sort(spare, {}, [](Entries::iterator entry) { return entry->second.lastUsed; });
    for (const auto entry : spare) {
        if (spareBytes <= SPARE_BYTES && allBytes <= BUDGET_BYTES &&
            _frame - entry->second.lastUsed <= MAX_UNUSED_FRAMES)
            break;
        spareBytes -= entry->second.bytes;
        allBytes -= entry->second.bytes;
        freedBytes += entry->second.bytes;
        free(entry);
    }
    return freedBytes;
}

void TextureCache::free(Entries::iterator entry) {
    glDeleteTextures(1, &entry->second.name);
    _entries.erase(entry);
}

}  // namespace velko::host
