#pragma once

#include <QOpenGLFunctions>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"

namespace velko::host {

/// The OpenGL textures of bitmaps. One is uploaded when it is first drawn, and freed with its bitmap, after
/// long disuse, or when the memory is needed.
class TextureCache : private QOpenGLFunctions {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Frees what this frame can do without, before it loads anything.
    void beginFrame(const DrawList& frame);
    void bind(Bitmap& bitmap, bool minified);
    /// A texture for a pass to draw into. It stays for as long as the bitmap does.
    GLuint makeTarget(Bitmap& bitmap);

private:
    struct Entry {
        GLuint name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::optional<std::uint64_t> revision;  ///< of the bitmap, as uploaded
        bool hasMipmaps = false;
        bool isTarget = false;
    };
    using Entries = std::map<std::weak_ptr<Bitmap>, Entry, std::owner_less<>>;

    Entry& use(Bitmap& bitmap);
    void bindOrCreate(Entry& entry);
    void upload(const Bitmap& bitmap, GLenum format, const void* data);
    void trim();
    void free(Entries::iterator entry);

    Entries _entries;
    std::uint64_t _frame = 0;
    bool _canMipmap;
};

}  // namespace velko::host
