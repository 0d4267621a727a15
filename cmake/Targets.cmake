# Helpers shared by the three folders: every library globs its sources, and its tests live beside it.

# qz_unity(NAME LIST): the sources of NAME compiled a batch of 8 to a translation unit when
# QZ_UNITY is ON, the headers they share then parsed once for the batch, except the files named in
# LIST (one path or pattern a line, relative to LIST's folder; # starts a comment): those define
# file-local names that another file of the batch defines too, and are compiled on their own.
function(qz_unity name list)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${QZ_UNITY} UNITY_BUILD_BATCH_SIZE 8)
  if(QZ_UNITY AND EXISTS ${list})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} lines REGEX "^[^#]")
    get_filename_component(folder ${list} DIRECTORY)
    set(alone "")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "[*]")
        file(GLOB_RECURSE matched CONFIGURE_DEPENDS ${folder}/${line})
        list(APPEND alone ${matched})
      elseif(NOT line STREQUAL "")
        list(APPEND alone ${folder}/${line})
      endif()
    endforeach()
    set_source_files_properties(${alone} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  # GCC takes the batched files for headers and would warn of every type in an anonymous namespace
  # used by another as if a header declared it.
  if(QZ_UNITY)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# qz_library(NAME DIR): a static library of every .cpp under DIR/src, compiled in batches of 16
# (qz_unity; DIR/src/compiled_alone.txt names the files compiled on their own).
function(qz_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${dir}/src)
    qz_unity(${name} ${dir}/src/compiled_alone.txt)
    # Sixteen files to a batch rather than eight, as the tests: a batch parses the headers its files
    # share and compiles their inline functions once. A file-local name is defined by one file of
    # its folder (scripts/check_file_local_names.py checks the engine, the industrial engineering
    # and the desktop libraries).
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir}/src)
  endif()
endfunction()

# qz_clang_headers(NAME HEADERS...): HEADERS precompiled once for NAME's files when the compiler is
# clang (the sanitizer tree); GCC's precompiled header, a hundred megabytes read by every file,
# saves next to nothing and is not used.
function(qz_clang_headers name)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # The compiler cache can reuse objects built with a precompiled header only where the header
  # records no file times and the cache is told that it is one.
  target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  if(CCACHE_PROGRAM)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CCACHE_PROGRAM}")
  endif()
endfunction()

# qz_test_headers(NAME): GoogleTest and the standard headers most test files include, parsed once
# for every test file of NAME rather than once a file. With clang this takes a quarter off each
# test file, the templates being instantiated in the header once.
function(qz_test_headers name)
  qz_clang_headers(${name}
    <gtest/gtest.h> <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits>
    <map> <memory> <optional> <random> <regex> <set> <sstream> <span> <string> <string_view> <utility>
    <vector>)
endfunction()

# qz_tests(NAME DIR LIBS...): one GoogleTest binary of every .cpp under DIR/tests.
function(qz_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  qz_test_headers(${name})
  # The test files are compiled a few to a translation unit: GoogleTest's templates and the
  # headers they share are then parsed and instantiated once for the batch. A file named in
  # DIR/tests/compiled_alone.txt (file-local names that another file defines too) is compiled
  # on its own.
  qz_unity(${name} ${dir}/tests/compiled_alone.txt)
  # Sixteen test files to a batch rather than eight: a batch compiles once the inline functions its
  # files share (GoogleTest's, the standard library's, the engine's headers'), most of a test
  # batch's code generation. Two batches of eight compiled as one take a sixth less CPU under clang
  # with the sanitizers and a quarter less under GCC. A test file whose helpers another file could
  # meet keeps them in a namespace named after it.
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  # GCC compiles a test file at -O1 in three quarters of the CPU time -O2 takes (GoogleTest's
  # templates, mostly); the code under test is in the libraries, compiled at the tree's level.
  # Clang with the sanitizers saves a twentieth that way: the sanitizer tree keeps its level.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${name} PRIVATE -O1)
  endif()
  # The tests' own files are not fuzzed: they take no coverage instrumentation (cmake/Fuzz.cmake),
  # only the sanitizers every file of the tree takes.
  set_target_properties(${name} PROPERTIES QZ_NO_COVERAGE ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testing)
  target_compile_definitions(${name} PRIVATE QZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QZ_TEST_DIR="${dir}/tests")
  # One CTest test for up to six suites next to each other in the program, run in one process
  # (cmake/GTestSuites.cmake), listed once the program is built.
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}
            -D TEST_LABELS=unit -D CTEST_FILE=${tests_file} -D TEST_DISCOVERY_TIMEOUT=60
            -D TEST_SUITES_A_PROCESS=6 -P ${CMAKE_SOURCE_DIR}/cmake/GTestSuites.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# qz_benchmarks(NAME DIR LIBS...): one Google Benchmark binary of every .cpp under DIR/bench.
function(qz_benchmarks name dir)
  if(NOT QZ_BENCH)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/bench/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  # A few files to a translation unit, as the tests (DIR/bench/compiled_alone.txt names those
  # compiled on their own).
  qz_unity(${name} ${dir}/bench/compiled_alone.txt)
endfunction()
