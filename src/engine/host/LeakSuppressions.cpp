/// What LeakSanitizer is not to report. Fontconfig holds parts of its configuration by offsets, so they look lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
