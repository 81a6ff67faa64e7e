# Shell tests of the backup commands through inkmeadow-invoke.
add_test(NAME backup_commands_through_invoke
         COMMAND ${CMAKE_SOURCE_DIR}/backup/backup_invoke_test.sh $<TARGET_FILE:inkmeadow-invoke>)
add_test(NAME backup_restore_survives_kill
         COMMAND ${CMAKE_SOURCE_DIR}/backup/restore_crash_test.sh $<TARGET_FILE:inkmeadow-invoke>
                 $<TARGET_FILE:inkmeadow-sql-bridge>)
set_tests_properties(backup_commands_through_invoke backup_restore_survives_kill
                     PROPERTIES TIMEOUT 300)
