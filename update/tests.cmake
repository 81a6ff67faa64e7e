# The update tests' support (a minisign signer, the loopback HTTPS update
# server) and the shell tests through inkmeadow-invoke.
target_sources(update_tests PRIVATE
  ${CMAKE_SOURCE_DIR}/update/testing/minisign_signer.cpp
  ${CMAKE_SOURCE_DIR}/update/testing/release_fixture.cpp
  ${CMAKE_SOURCE_DIR}/update/testing/update_server.cpp)
target_compile_definitions(update_tests PRIVATE
  INKMEADOW_UPDATE_SERVER_SCRIPT="${CMAKE_SOURCE_DIR}/update/testing/update_server.py")
add_test(NAME update_local_invoke
         COMMAND ${CMAKE_SOURCE_DIR}/update/local_update_invoke_test.sh
                 $<TARGET_FILE:inkmeadow-invoke>)
add_test(NAME update_noexec_invoke
         COMMAND ${CMAKE_SOURCE_DIR}/update/noexec_update_test.sh
                 $<TARGET_FILE:inkmeadow-invoke>)
set_tests_properties(update_noexec_invoke PROPERTIES SKIP_RETURN_CODE 77)

# The signature parser under AddressSanitizer: only its own sources, so the
# build stays small.
add_executable(minisign_asan_tests
  ${CMAKE_SOURCE_DIR}/update/minisign_lines_test.cpp
  ${CMAKE_SOURCE_DIR}/update/minisign.cpp
  ${CMAKE_SOURCE_DIR}/update/testing/minisign_signer.cpp
  ${CMAKE_SOURCE_DIR}/frame/os_error.cpp)
target_include_directories(minisign_asan_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(minisign_asan_tests PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(minisign_asan_tests PRIVATE -fsanitize=address)
target_link_libraries(minisign_asan_tests PRIVATE nlohmann_json::nlohmann_json PkgConfig::SODIUM
                      GTest::gtest GTest::gtest_main)
add_test(NAME minisign_under_address_sanitizer COMMAND minisign_asan_tests)
