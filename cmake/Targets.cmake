# Helpers shared by the three folders: every library globs its sources, and its tests live beside it.

# qz_library(NAME DIR): a static library of every .cpp under DIR/src.
function(qz_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${dir}/src)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir}/src)
  endif()
endfunction()

# qz_test_headers(NAME): GoogleTest and the standard headers most test files include, parsed once
# for every test file of NAME rather than once a file. With clang (the sanitizer tree) this takes
# a quarter off each test file, the templates being instantiated in the header once; GCC's
# precompiled header, a hundred megabytes read by every file, saves it next to nothing and is
# not used.
function(qz_test_headers name)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_precompile_headers(${name} PRIVATE
    <gtest/gtest.h> <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits>
    <map> <memory> <optional> <random> <regex> <set> <sstream> <span> <string> <string_view> <utility>
    <vector>)
  # The compiler cache can reuse objects built with a precompiled header only where the header
  # records no file times and the cache is told that it is one.
  target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  if(CCACHE_PROGRAM)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CCACHE_PROGRAM}")
  endif()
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
  # The tests' own files are not fuzzed: they take no coverage instrumentation (cmake/Fuzz.cmake),
  # only the sanitizers every file of the tree takes.
  set_target_properties(${name} PROPERTIES QZ_NO_COVERAGE ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testing)
  target_compile_definitions(${name} PRIVATE QZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QZ_TEST_DIR="${dir}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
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
endfunction()
