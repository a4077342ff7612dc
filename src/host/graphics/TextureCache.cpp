#include "host/graphics/TextureCache.h"

#include <QOpenGLContext>
#include <algorithm>

namespace velko::host {
namespace {

/// Textures that the frame does not use are freed while all together take more than this.
constexpr std::size_t BUDGET_BYTES = 40 << 20;
constexpr std::uint64_t MAX_UNUSED_FRAMES = 1800;
/// Atlas regions lie on a grid of four pixels, so smaller mipmaps would mix neighbours.
constexpr int LAST_MIPMAP = 2;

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

void TextureCache::beginFrame(const DrawList& frame) {
    ++_frame;
    std::vector<Bitmap*> toUpload;
    for (const Pass& pass : frame) {
        for (const Batch& batch : pass.batches) {
            if (!batch.material.bitmap) continue;
            Bitmap& bitmap = *batch.material.bitmap;
            const Entry& entry = use(bitmap);
            if (!entry.isTarget && !bitmap.alphaOnly() && entry.revision != bitmap.revision())
                toUpload.push_back(&bitmap);
        }
    }
    trim();
    Bitmap::readAhead(std::move(toUpload));
}

void TextureCache::bind(Bitmap& bitmap, bool minified) {
    Entry& entry = use(bitmap);
    bindOrCreate(entry);
    if (!entry.isTarget && entry.revision != bitmap.revision()) {
        if (bitmap.alphaOnly()) {
            upload(bitmap, GL_ALPHA, bitmap.alphas().cells.data());
        } else {
            bitmap.lend([&](const Pixels& pixels) { upload(bitmap, GL_RGBA, pixels.cells.data()); });
        }
        entry.revision = bitmap.revision();
        entry.hasMipmaps = false;
    }
    const bool mipmapped = minified && _canMipmap;
    if (mipmapped && !std::exchange(entry.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

GLuint TextureCache::makeTarget(Bitmap& bitmap) {
    Entry& entry = use(bitmap);
    entry.isTarget = true;
    bindOrCreate(entry);
    upload(bitmap, GL_RGBA, nullptr);
    return entry.name;
}

TextureCache::Entry& TextureCache::use(Bitmap& bitmap) {
    Entry& entry = _entries[bitmap.weak_from_this()];
    entry.bytes = (bitmap.alphaOnly() ? 1 : sizeof(Rgba)) * bitmap.width() * bitmap.height();
    entry.lastUsed = _frame;
    return entry;
}

void TextureCache::bindOrCreate(Entry& entry) {
    if (entry.name) return glBindTexture(GL_TEXTURE_2D, entry.name);
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_canMipmap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP);
}

void TextureCache::upload(const Bitmap& bitmap, GLenum format, const void* data) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, bitmap.width(), bitmap.height(), 0, format, GL_UNSIGNED_BYTE,
                 data);
}

void TextureCache::trim() {
    std::size_t bytes = 0;
    std::vector<Entries::iterator> spare;
    for (auto next = _entries.begin(); next != _entries.end();) {
        const auto entry = next++;
        if (entry->first.expired()) {
            free(entry);
            continue;
        }
        bytes += entry->second.bytes;
        if (!entry->second.isTarget && entry->second.lastUsed < _frame) spare.push_back(entry);
    }
    std::ranges::sort(spare, {}, [](Entries::iterator entry) { return entry->second.lastUsed; });
    for (const auto entry : spare) {
        if (bytes <= BUDGET_BYTES && _frame - entry->second.lastUsed <= MAX_UNUSED_FRAMES) break;
        bytes -= entry->second.bytes;
        free(entry);
    }
}

void TextureCache::free(Entries::iterator entry) {
    glDeleteTextures(1, &entry->second.name);
    _entries.erase(entry);
}

}  // namespace velko::host
