# The save file read back by an independent reader: Python's json module, given only the build's key settings.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_executable(save_file_writer ${CMAKE_CURRENT_LIST_DIR}/save_file_writer.cpp)
bb_link(save_file_writer PRIVATE bastion_game)
add_test(NAME save_file_python_reader
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/read_save.py --writer $<TARGET_FILE:save_file_writer>
                 --key "${BB_STORAGE_KEY}" --mix "${BB_KEY_MIX}")
set_tests_properties(save_file_python_reader PROPERTIES LABELS unit)
add_dependencies(unit_tests save_file_writer)
