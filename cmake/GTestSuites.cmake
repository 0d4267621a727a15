# Run after a GoogleTest program is built (cmake -P): writes CTEST_FILE, the CTest tests of
# TEST_EXECUTABLE, each running one or a few of its test suites.
#
# A process of the program starts in a fraction of a second, but under the sanitizers in half a
# second or more (the runtime's set-up, the leak check at exit), and what a process builds once
# for every test in it (the fixtures a suite shares, the reader's index of the model, the reader's
# word lists) is built again in each process: one CTest test runs a few suites, those next to each
# other in the program, in one process, up to TEST_SUITES_A_PROCESS of them. A CTest test of one
# suite is named by the suite and its tests ("Suite.{First,Second}"), or, where that would run past
# 120 characters, by the suite and its count ("Suite.* (14 tests)"); one of several suites by the
# suites ("{First,Second,Third}.*", 120 characters at most), so `ctest -R Suite` still finds a
# suite's test. GoogleTest's output, which CTest shows for a failing test, names each test that
# failed. A suite of value-parameterised tests (named "Instance/Suite") is the shards of a property
# meant to run side by side: each of its tests stays a CTest test of its own ("Instance/Suite.Name/0").
#
# Variables: TEST_EXECUTABLE, TEST_WORKING_DIR, TEST_LABELS, CTEST_FILE, TEST_DISCOVERY_TIMEOUT,
# TEST_SUITES_A_PROCESS.

if(NOT DEFINED TEST_SUITES_A_PROCESS)
  set(TEST_SUITES_A_PROCESS 1)
endif()

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# Every line is a suite ("Suite." at the start) or one of its tests ("  Name", perhaps followed by
# "  # GetParam() = ..."). A list item may not hold a semicolon or a bracket: none is in a name.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("tests_of_${suite}" "")
  elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    list(APPEND "tests_of_${suite}" "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
set(count 0)
set(names "")
set(filters "")
# The suites gathered for the next process, in the program's order.
set(pending "")
macro(close_group)
  list(LENGTH pending n)
  if(n EQUAL 1)
    set(tests ${tests_of_${pending}})
    list(JOIN tests "," joined)
    list(LENGTH tests n)
    string(LENGTH "${pending}.{${joined}}" length)
    if(n EQUAL 1)
      list(APPEND names "${pending}.${joined}")
    elseif(length LESS_EQUAL 120)
      list(APPEND names "${pending}.{${joined}}")
    else()
      # CTest pads every result line to its longest name: a suite of many tests is named by its count.
      list(APPEND names "${pending}.* (${n} tests)")
    endif()
    list(APPEND filters "${pending}.*")
  elseif(n GREATER 1)
    list(JOIN pending "," joined)
    list(APPEND names "{${joined}}.*")
    list(JOIN pending ".*:" joined)
    list(APPEND filters "${joined}.*")
  endif()
  set(pending "")
endmacro()
foreach(suite IN LISTS suites)
  if(suite MATCHES "/")
    close_group()
    foreach(test IN LISTS tests_of_${suite})
      list(APPEND names "${suite}.${test}")
      list(APPEND filters "${suite}.${test}")
    endforeach()
  else()
    set(grown ${pending} ${suite})
    list(LENGTH grown n)
    list(JOIN grown "," joined)
    string(LENGTH "{${joined}}.*" length)
    if(n GREATER TEST_SUITES_A_PROCESS OR (n GREATER 1 AND length GREATER 120))
      close_group()
      set(pending ${suite})
    else()
      set(pending ${grown})
    endif()
  endif()
endforeach()
close_group()

foreach(name filter IN ZIP_LISTS names filters)
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] LABELS [==[${TEST_LABELS}]==])\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
