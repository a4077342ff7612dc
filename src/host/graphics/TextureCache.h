#pragma once

#include <QOpenGLFunctions>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "host/window/StageLayout.h"

namespace velko::host {

/// The OpenGL textures of bitmaps. One is uploaded when it is first drawn, at the bitmap's `screenScale`, and
/// freed with its bitmap, after long disuse, or when the memory is needed.
class TextureCache : private QOpenGLFunctions {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Frees what this frame can do without, then uploads what it lacks. `pixelsPerUnit` is the screen's, to
    /// a design unit. Where it freed much, `letGoOfFreed` runs in between, so that a renderer that lets go
    /// late does not hold the old textures beside the new.
    void beginFrame(const DrawList& frame, double pixelsPerUnit, const std::function<void()>& letGoOfFreed);
    void bind(Bitmap& bitmap, bool minified);
    /// A texture for a pass to draw into. It stays for as long as the bitmap does.
    GLuint makeTarget(Bitmap& bitmap);

private:
    struct Entry {
        GLuint name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::optional<std::uint64_t> revision;  ///< of the bitmap, as uploaded
        double scale = 1;                       ///< of each side of the bitmap, as uploaded
        bool hasMipmaps = false;
        bool isTarget = false;
    };
    using Entries = std::map<std::weak_ptr<Bitmap>, Entry, std::owner_less<>>;

    Entry& use(Bitmap& bitmap);
    static bool isStale(const Entry& entry, const Bitmap& bitmap);
    void bindOrCreate(Entry& entry);
    /// Into the texture that is bound.
    void upload(Entry& entry, GLenum format, PixelSize size, const void* data, double scale);
    void uploadPixels(Entry& entry, const Bitmap& bitmap, const Pixels& pixels);
    /// Returns how many bytes it freed.
    std::size_t trim();
    void free(Entries::iterator entry);

    Entries _entries;
    std::uint64_t _frame = 0;
    bool _canMipmap;
};

}  // namespace velko::host
