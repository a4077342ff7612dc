find_package(GTest REQUIRED)
include(GoogleTest)

# velko_tests(NAME LIBRARY...): one test program of every *Test.cpp under the current folder.
function(velko_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *Test.cpp)
    add_executable(${name} ${sources})
    velko_register_tests(${name} ${ARGN})
endfunction()

function(velko_register_tests name)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/KeepLibrariesLoaded.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/QuietPipes.cpp)
    target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
