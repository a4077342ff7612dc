#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>

struct Mix_Chunk;

namespace velko::host {

/// Decoded sounds by file. Past its budget it forgets those that were asked for longest ago.
class EffectCache {
public:
    explicit EffectCache(std::size_t budgetBytes) : _budget(budgetBytes) {}

    /// Null for an unreadable file. The audio device must be open.
    std::shared_ptr<Mix_Chunk> get(const std::filesystem::path& file);

private:
    struct Entry {
        std::filesystem::path file;
        std::shared_ptr<Mix_Chunk> samples;
    };

    std::size_t _budget;
    std::size_t _used = 0;
    std::list<Entry> _newestFirst;
};

}  // namespace velko::host
