# Start-up of the isolated test program against a database it must refuse:
# the reason on standard error, in a message dialog and in the log.
add_executable(store_startup_tests ${CMAKE_SOURCE_DIR}/store/testing/startup_failure_check.cpp)
target_link_libraries(store_startup_tests PRIVATE inkmeadow_core inkmeadow_test_support
                      GTest::gtest GTest::gtest_main)
inkmeadow_use_test_headers(store_startup_tests)
target_compile_definitions(store_startup_tests PRIVATE
  INKMEADOW_TEST_PROGRAM="$<TARGET_FILE:inkmeadow-test>"
  INKMEADOW_DIALOG_RUNNER="${CMAKE_SOURCE_DIR}/frame/testing/with_fatal_dialog.sh")
add_dependencies(store_startup_tests inkmeadow-test)
add_test(NAME store_startup_refuses_unknown_migration COMMAND store_startup_tests)
set_tests_properties(store_startup_refuses_unknown_migration PROPERTIES TIMEOUT 120)
