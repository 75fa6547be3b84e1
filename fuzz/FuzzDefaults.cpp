// Compiled into every fuzz target: the sanitizers' defaults for fuzzing.
// Leaks are checked with fontconfig's process-long cache suppressed, as in
// the sanitizer build; checking stack use after return is left out, because
// its fake stacks cost a tenth of every run and the test suite's sanitizer
// build checks it.
extern "C" {

const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __asan_default_options() { return "detect_leaks=1:strict_init_order=1"; }

}
