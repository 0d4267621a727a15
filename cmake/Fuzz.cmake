# libFuzzer targets, built when QZ_FUZZ is ON and the compiler is clang.
#
# Every library is then compiled with coverage instrumentation (-fsanitize=fuzzer-no-link) and
# AddressSanitizer + UndefinedBehaviorSanitizer, so the fuzzers are guided by, and catch faults in,
# the library code they call. Each DIR/fuzz/NAME.cpp defines LLVMFuzzerTestOneInput and becomes
# the executable NAME (names must be unique across folders); the target `fuzz` builds them all.
# scripts/fuzz.sh builds and runs them with the seeds in DIR/fuzz/corpus/NAME/.
set(QZ_FUZZ_ENABLED OFF)
if(QZ_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(QZ_FUZZ_ENABLED ON)
    # Coverage guides the fuzzers through the libraries' code. A target with the property
    # QZ_NO_COVERAGE (the unit tests, which are not fuzzed) takes the sanitizers without it: its
    # files compile in a fifth less time and make no call at each comparison.
    add_compile_options(
      "$<$<COMPILE_LANGUAGE:C,CXX>:$<IF:$<BOOL:$<TARGET_PROPERTY:QZ_NO_COVERAGE>>,-fsanitize=address$<COMMA>undefined,-fsanitize=fuzzer-no-link$<COMMA>address$<COMMA>undefined>>"
      "$<$<COMPILE_LANGUAGE:C,CXX>:-fno-sanitize-recover=undefined>"
      "$<$<COMPILE_LANGUAGE:C,CXX>:-fno-omit-frame-pointer>")
    add_link_options(-fsanitize=address,undefined)
    add_custom_target(fuzz)
  else()
    message(WARNING "QZ_FUZZ needs clang (CC=clang CXX=clang++); no fuzz targets are built")
  endif()
endif()

# qz_fuzzers(DIR LIBS...): one libFuzzer executable per DIR/fuzz/*.cpp, linked against LIBS.
function(qz_fuzzers dir)
  if(NOT QZ_FUZZ_ENABLED)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/fuzz/*.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz ${name})
  endforeach()
endfunction()
