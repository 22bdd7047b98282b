#pragma once

#include <cstdint>

#include <sys/types.h>

/// The bytes of a process that are in memory, as the system counts them.
int64_t ResidentBytes(pid_t process);
