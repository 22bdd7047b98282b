#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

/// In a sanitized build, looks for leaks now instead of at exit, and not again. The software GL driver ends its threads
/// among the exit handlers, and LeakSanitizer, which stops every thread for its look, can crash on one that is ending.
/// Elsewhere it does nothing.
inline void LookForLeaksNow() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}
