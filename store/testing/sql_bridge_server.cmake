# The SQL bridge plugin served over standard input, for the page's store tests
# and benchmarks (store/testing/realSqlBridge.ts starts it).
add_executable(inkmeadow-sql-bridge ${CMAKE_SOURCE_DIR}/store/testing/sql_bridge_server.cpp)
target_link_libraries(inkmeadow-sql-bridge PRIVATE inkmeadow_core inkmeadow_test_support)
set_target_properties(inkmeadow-sql-bridge PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
