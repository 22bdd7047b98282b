/// What LeakSanitizer is not to report. Fontconfig holds parts of its configuration by offsets, so they look lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// By default it lists the suppressions that matched after every check, and on a clean check that list reads like a
/// leak report. `LSAN_OPTIONS=print_suppressions=1` brings it back.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
