// Linked into every program of the sanitizer build, so that a program run by
// ctest, by the test discovery during the build or by hand behaves the same.
// The environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still overrides
// each setting.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1";
}

// Leaks inside the libraries we use, not in our code (see the file).
const char* __lsan_default_options()
{
    return "suppressions=" KETTREL_LEAK_SUPPRESSIONS;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
