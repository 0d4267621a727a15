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

# qz_tests(NAME DIR LIBS...): one GoogleTest binary of every .cpp under DIR/tests.
function(qz_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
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
