#pragma once

#include <mutex>
#include <optional>

#include "bake/picture/Sheet.h"

namespace velko::bake {

/// One package of clip art, read when it is first asked for. Safe to share between threads.
class ClipArt {
public:
    explicit ClipArt(fs::path file) : _file(std::move(file)) {}

    /// The picture as a symbol in a sheet of its own.
    std::optional<Element> find(const std::string& name) const;

    /// The name of a picture that `find` gave, aliases followed; nothing for an element of another sheet.
    std::optional<std::string> nameOf(const Element& element) const;

    /// The names that hold a word.
    std::vector<std::string> search(const std::string& word) const;

private:
    void load() const;

    fs::path _file;
    mutable std::mutex _mutex;
    mutable std::map<std::string, std::string> _sources;
    mutable std::map<std::string, std::string> _aliases;
    mutable std::map<std::string, Sheet> _sheets;
};

}  // namespace velko::bake
