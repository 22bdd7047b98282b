/*
 * Forks the test process, lets the copy play until the parent sees it ready, then kills it without
 * any cleanup and reaps it.
 */
#include "support/KilledCopy.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

void KillOnceReady(const std::function<void()>& play, const std::function<bool()>& isReady,
                   std::chrono::microseconds delay) {
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        alarm(60);
        // An exception ends the copy here instead of unwinding into its duplicate of the running
        // test.
        [&]() noexcept { play(); }();
        _exit(1);
    }
    while (!isReady()) {
        // With `WNOHANG`, 0 means that the copy is still running.
        ASSERT_EQ(waitpid(copy, nullptr, WNOHANG), 0) << "the game ended by itself";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(delay);
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
}
