# Build-time levers, each measured (docs/BUILD.md): unity batches, precompiled third-party headers,
# ccache when installed, and the fastest linker found.

# Unity builds: a batch of 8 sources keeps an error's file easy to find and still removes most of the
# repeated header parsing. Targets opt in through bb_speed_up().
set(BB_UNITY_BATCH 8)

# ccache, when installed, makes rebuilds of an unchanged tree nearly free. The precompiled header is
# passed through the preprocessor so ccache can hash it.
find_program(BB_CCACHE ccache)
if(BB_CCACHE)
    # The sloppiness ccache needs for precompiled headers to hit (ccache's manual, "Precompiled headers").
    set(launcher ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${BB_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    message(STATUS "Compiling through ccache")
endif()

# Linker: mold, then lld, then the default. Whole-archive links of every test executable make this count.
set(BB_LINKER "auto" CACHE STRING "Linker: auto (mold, then lld, then the compiler's default), mold, lld or default")
if(BB_LINKER STREQUAL "auto")
    set(linkers mold lld)
elseif(BB_LINKER STREQUAL "default")
    set(linkers)
else()
    set(linkers ${BB_LINKER})
endif()
include(CheckLinkerFlag)
foreach(linker ${linkers})
    check_linker_flag(CXX "-fuse-ld=${linker}" BB_HAS_LD_${linker})
    if(BB_HAS_LD_${linker})
        add_link_options(-fuse-ld=${linker})
        message(STATUS "Linking with ${linker}")
        break()
    endif()
endforeach()

# Precompiled headers: one for the libraries and one for the test executables, each built once and
# reused by every target of its kind (a precompiled header is 100 to 150 MB, so one per target would
# fill gigabytes). -Winvalid-pch turns a header that cannot be reused into an error, not a silent slowdown.
# bb_pch_target(NAME HEADER PIC|PIE LIBS...): PIE for executables, PIC for libraries (GCC refuses a
# precompiled header built with the other).
function(bb_pch_target name header code)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
    target_link_libraries(${name} PRIVATE bb_flags ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
    if(code STREQUAL "PIE")
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${name} PRIVATE -fPIE)
    endif()
endfunction()

# bb_speed_up(TARGET [PCH LIBS|TESTS]): unity batches for the target and the shared precompiled header.
function(bb_speed_up target)
    cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
    if(BB_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BB_UNITY_BATCH})
    endif()
    if(BB_PCH AND ARG_PCH)
        if(NOT TARGET bb_pch_libs)
            bb_pch_target(bb_pch_libs ThirdParty.pch.h PIC glm::glm nlohmann_json::nlohmann_json)
            bb_pch_target(bb_pch_tests Tests.pch.h PIE glm::glm nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
        endif()
        string(TOLOWER ${ARG_PCH} kind)
        target_precompile_headers(${target} REUSE_FROM bb_pch_${kind})
    endif()
endfunction()
