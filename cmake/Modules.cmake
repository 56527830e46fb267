# Helpers that turn a folder into a library or a test executable by globbing its sources,
# so adding a file never needs a CMake edit.

# Our libraries are static and always linked whole (bb_link), so every type's self-registration
# (reflection, asset loaders) is kept even when nothing refers to its object file by name.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Our libraries are static, or shared with BB_SHARED_LIBS (the sanitizer build: every test executable
# would otherwise carry its own 230 MB copy of the instrumented game). A shared library keeps every
# object file, so only static ones need linking whole.
if(BB_SHARED_LIBS)
    set(BB_LIBRARY_KIND SHARED)
else()
    set(BB_LIBRARY_KIND STATIC)
endif()

# bb_link(TARGET SCOPE LIBS...): links our own static libraries whole, others as usual.
function(bb_link target scope)
    foreach(lib ${ARGN})
        if(lib MATCHES "^(engine_|bastion_game$)" AND NOT BB_SHARED_LIBS)
            target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        else()
            target_link_libraries(${target} ${scope} ${lib})
        endif()
    endforeach()
endfunction()

# Flags every target of ours gets.
add_library(bb_flags INTERFACE)
target_link_options(bb_flags INTERFACE LINKER:--no-as-needed)
target_compile_options(bb_flags INTERFACE -Wall -Wextra $<$<BOOL:${BB_WERROR}>:-Werror>
    # GCC 12 reports impossible std::string overlaps at -O3 (a known false positive).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    $<$<BOOL:${BB_PCH}>:-Winvalid-pch>
    # Release at -O2 rather than CMake's -O3 (the later flag wins): see docs/BUILD.md for the measurement.
    $<$<AND:$<CONFIG:Release>,$<BOOL:${BB_RELEASE_O2}>>:-O2>
    # In a unity batch every .cpp after the first counts as a header, so GCC would flag each test fixture
    # or Impl that uses a type of its own file's anonymous namespace.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:${BB_UNITY}>>:-Wno-subobject-linkage>)
target_compile_definitions(bb_flags INTERFACE BB_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets" GLM_ENABLE_EXPERIMENTAL)
if(BB_SANITIZE)
    # -O0 with line tables only: the reports keep exact lines, and -O0 compiles the sanitizer build in
    # 55% of the time -O1 takes while its unit tests run only about 10% slower (docs/BUILD.md).
    target_compile_options(bb_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined -O0 -g1)
    target_link_options(bb_flags INTERFACE -fsanitize=address,undefined)
endif()

# bb_engine_module(NAME [DEPS ...]): engine/NAME/*.cpp as the library engine_NAME.
function(bb_engine_module name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(engine_${name} ${BB_LIBRARY_KIND} ${sources})
        target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
        bb_link(engine_${name} PUBLIC bb_flags ${ARG_DEPS})
        bb_speed_up(engine_${name} PCH LIBS)
    else()
        add_library(engine_${name} INTERFACE)
        target_include_directories(engine_${name} INTERFACE ${PROJECT_SOURCE_DIR})
        bb_link(engine_${name} INTERFACE bb_flags ${ARG_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY BB_ENGINE_MODULES engine_${name})
endfunction()

# bb_test_dir(DIR LABEL LIBS...): one GoogleTest executable per folder, its cases registered with CTest.
function(bb_test_dir dir name label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    bb_speed_up(${name} PCH TESTS)
    bb_link(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         PROPERTIES LABELS ${label} ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
