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

# bb_speed_up(TARGET [PCH header]): unity batches for the target and, with PCH, that precompiled header
# (cmake/ThirdParty.pch.h for libraries, cmake/Tests.pch.h for test executables).
function(bb_speed_up target)
    cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
    if(BB_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BB_UNITY_BATCH})
    endif()
    if(BB_PCH AND ARG_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${ARG_PCH})
    endif()
endfunction()
