# velko_library(NAME FOLDER [INCLUDE_AS PREFIX])
#
# A static library of every source file under FOLDER. Its headers are included as "PREFIX/...", by default
# the folder's path below src/. Only targets that link the library see them, so an include that points the
# wrong way between layers fails to build.
function(velko_library name folder)
    cmake_parse_arguments(ARG "" INCLUDE_AS "" ${ARGN})
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    if(NOT ARG_INCLUDE_AS)
        file(RELATIVE_PATH ARG_INCLUDE_AS ${PROJECT_SOURCE_DIR}/src ${folder})
    endif()
    string(REGEX REPLACE "/$" "" link ${PROJECT_BINARY_DIR}/include/${name}/${ARG_INCLUDE_AS})
    cmake_path(GET link PARENT_PATH link_folder)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
endfunction()
