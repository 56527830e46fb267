# The analytics summary tool (Python standard library) on a data folder with a rotated file and a torn line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME analytics_summary_tool COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/analytics_summary_test.py)
set_tests_properties(analytics_summary_tool PROPERTIES LABELS unit)

# The real program twice with one seed, seeded ads and the fixed clock: identical analytics files, summarised.
add_test(NAME analytics_headless_runs
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/analytics_run_test.py --game $<TARGET_FILE:bastion-blast>)
set_tests_properties(analytics_headless_runs PROPERTIES LABELS e2e)
