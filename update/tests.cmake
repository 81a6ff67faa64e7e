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
