/*
 * Keeps decoded sounds ordered by last use, with a running byte total that decides when the back
 * of the list is dropped.
 */
#include "host/sound/EffectCache.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace velko::host {

std::shared_ptr<Mix_Chunk> EffectCache::get(const std::filesystem::path& file) {
    if (const auto known = std::ranges::find(_newestFirst, file, &Entry::file); known != _newestFirst.end()) {
        // Splicing relinks the node without copying it, so `known` stays valid for the next line.
        _newestFirst.splice(_newestFirst.begin(), _newestFirst, known);
        return known->samples;
    }
    Mix_Chunk* decoded = Mix_LoadWAV(file.c_str());
    if (!decoded) return nullptr;

    const std::shared_ptr<Mix_Chunk> samples(decoded, Mix_FreeChunk);
    _newestFirst.push_front({file, samples});
    _used += samples->alen;
    // A sound larger than the whole budget drops itself too; the caller's pointer still keeps it
    // alive.
    while (_used > _budget) {
        _used -= _newestFirst.back().samples->alen;
        _newestFirst.pop_back();
    }
    return samples;
}

}  // namespace velko::host
