# The balance tool's level rules and curve fit (Python standard library), on hand-made runs.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME balance_curve_tool COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/balance_curve_test.py)
set_tests_properties(balance_curve_tool PROPERTIES LABELS unit)
