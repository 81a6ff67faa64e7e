# Adds a subsystem folder: its *.cpp files go into inkmeadow_core, its
# *_test.cpp files into one GoogleTest program named <subsystem>_tests.
# Both are unity builds: the core's sources are compiled one subsystem per
# compiler run, a test program's all in one, so that headers are read and
# templates instantiated once per run instead of once per file. Names local to
# a file (anonymous namespaces, statics) must therefore differ within a
# subsystem.
# Files under tools/ and those listed in INKMEADOW_PER_PROGRAM_SOURCES are
# built elsewhere.
set(INKMEADOW_PER_PROGRAM_SOURCES
  ${CMAKE_SOURCE_DIR}/ui/app_context.cpp)

function(inkmeadow_subsystem name)
  set(dir ${CMAKE_SOURCE_DIR}/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(tools|testing)/")
  set(tests ${sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(REMOVE_ITEM sources ${INKMEADOW_PER_PROGRAM_SOURCES})
  if(sources)
    target_sources(inkmeadow_core PRIVATE ${sources})
    set_source_files_properties(${sources} PROPERTIES UNITY_GROUP ${name})
  endif()
  if(INKMEADOW_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE inkmeadow_core inkmeadow_test_support
                          GTest::gtest GTest::gmock GTest::gtest_main cpp-httplib)
    inkmeadow_use_test_headers(${name}_tests)
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
