# Adds a subsystem folder: its *.cpp files go into inkmeadow_core, its
# *_test.cpp files into one GoogleTest program named <subsystem>_tests.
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
  endif()
  if(INKMEADOW_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE inkmeadow_core inkmeadow_test_support
                          GTest::gtest GTest::gmock GTest::gtest_main cpp-httplib)
    inkmeadow_use_test_headers(${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
