/*
 * Multiplies the second field of `/proc/<pid>/statm`, the resident pages, by the page size; an
 * unreadable file gives 0.
 */
#include "support/Resident.h"

#include <fstream>

#include <unistd.h>

int64_t ResidentBytes(pid_t process) {
    int64_t pages = 0, resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
