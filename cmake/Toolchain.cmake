set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Options structs are filled in part on purpose. g++ 12 reports overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-restrict -fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are made relative, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
