// Built into every executable of a sanitizer build (ASHWOOD_SANITIZE), so
// that the test suite, the player it starts and a developer's own runs all
// report the same way without any environment set.
//
// fontconfig keeps one cache for the life of the process and never frees it;
// that library's allocations are the only leaks suppressed.

extern "C" {

const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __asan_default_options() { return "detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"; }

}
