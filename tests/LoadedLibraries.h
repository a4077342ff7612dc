#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace velko {

/// Call it while OpenGL is in use. Otherwise the driver is unloaded before the leak check, which then takes
/// the memory that the driver's globals held for lost.
inline void keepLibrariesLoaded() {
    std::vector<std::string> files;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &files);
    for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace velko
