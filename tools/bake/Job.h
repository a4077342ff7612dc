#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace velko::bake {

/// One asset folder.
struct Folder {
    std::string name;  ///< Below assets/: "main", "attention/arrowswipe".
    fs::path source;
    fs::path baked;
};

/// What a job made, and what it turned out to need.
struct Products {
    std::vector<std::string> files;       ///< File names in the job's baked folder.
    std::map<std::string, int> pictures;  ///< Texture names, each with the line that defines it.
    std::set<std::string> borrowed;       ///< The library definitions used, as "scenery:tree".
};

/// The unit of incremental baking: one sheet, one sound, one data file. Jobs run on any thread.
struct Job {
    /// An index runs after all content has been baked, and may read it.
    enum class Stage { content, index };

    Folder folder;
    std::string name;    ///< Unique in the folder; as a rule the source's file name.
    std::string inputs;  ///< All that the result depends on. The job runs again when this changes.
    std::function<Products()> run;
    Stage stage = Stage::content;

    std::string id() const { return folder.name + "/" + name; }
};

using Jobs = std::vector<Job>;

}  // namespace velko::bake
