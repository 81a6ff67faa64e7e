# Headers parsed once per build instead of once per source file: the JSON
# library and the standard headers nearly every source includes (the core and
# the tests), and with them GoogleTest (the test programs). Parsing these
# takes about half of each compile. The GTK shell's sources are compiled with
# other definitions (_REENTRANT), so they parse their headers themselves.
set(INKMEADOW_COMMON_HEADERS
  <nlohmann/json.hpp> <algorithm> <atomic> <chrono> <cstdint> <filesystem> <fstream>
  <functional> <map> <memory> <mutex> <optional> <set> <string> <string_view> <thread>
  <vector>)

target_precompile_headers(inkmeadow_core PRIVATE ${INKMEADOW_COMMON_HEADERS})

# The test programs' own sources carry line tables only (-g1) instead of full
# debug information: the code compiled is the same and its compile about a
# fifth shorter; the core and the programs keep full debug information. The
# test programs' precompiled header is built at the same level, as its users
# must be.
set(INKMEADOW_TEST_DEBUG_INFO $<$<CONFIG:RelWithDebInfo>:-g1>)

if(INKMEADOW_BUILD_TESTS)
  # The test programs' header is compiled by a target of its own, so that none
  # of them waits for another to be built before it can use it; it has the
  # core's definitions, as the test programs have (the compiler uses a header
  # only where the definitions match).
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/test_headers.cpp CONTENT "")
  add_library(inkmeadow_test_headers OBJECT ${CMAKE_BINARY_DIR}/generated/test_headers.cpp)
  target_include_directories(inkmeadow_test_headers PRIVATE
    $<TARGET_PROPERTY:inkmeadow_core,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(inkmeadow_test_headers PRIVATE
    $<TARGET_PROPERTY:inkmeadow_core,INTERFACE_COMPILE_DEFINITIONS>)
  target_link_libraries(inkmeadow_test_headers PRIVATE GTest::gtest)
  target_compile_options(inkmeadow_test_headers PRIVATE ${INKMEADOW_TEST_DEBUG_INFO})
  target_precompile_headers(inkmeadow_test_headers PRIVATE ${INKMEADOW_COMMON_HEADERS}
                            <gtest/gtest.h>)
endif()

# Gives a test program the test programs' precompiled headers (one compiled
# without the GTK flags) and their debug information level.
function(inkmeadow_use_test_headers target)
  target_precompile_headers(${target} REUSE_FROM inkmeadow_test_headers)
  target_compile_options(${target} PRIVATE ${INKMEADOW_TEST_DEBUG_INFO})
endfunction()
