// Linked into sanitizer builds only: defaults the runtime reads before main().
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" WB_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
