/*
 * Reports the version compiled in and the running kernel's name, release and machine type.
 */
#include "engine/host/About.h"

#include <fmt/format.h>
#include <sys/utsname.h>

std::string_view About::Version() {
    return APPLICATION_VERSION;
}

std::string About::OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}
