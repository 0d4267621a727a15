#pragma once
// The self-test mode ("vornik --selftest"): every capability's worked example solved and drawn on
// worker threads, then every example question routed and every formula typeset on the main
// thread, and the report with its verdict written to standard output.
#include <cstddef>

namespace vornik {

// Runs the self-test; 0 for PASS, 1 for FAIL. A worker thread that cannot be started or that
// fails outside its per-capability guard, and bundled data that does not read, end it with a
// Panic (an exception).
int run_selftest();

// The self-test as the process's whole work: run_selftest's code, or, when it ends with a Panic,
// the Panic's message on standard error and 101. The entry point returns this from main.
int selftest_main();
// body(), or, when it ends with an exception, its message on standard error and 101.
int exit_code_of(int (*body)());

// The number of self-test threads for a processor count: 2 when the system reports none,
// otherwise the count, at most 8.
unsigned selftest_thread_count(unsigned processors);

}  // namespace vornik
