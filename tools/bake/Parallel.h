#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <vector>

/// Runs `work(index)` for every index below `count` on all cores. A job that throws does not stop the others; the
/// messages come back in index order.
template <class Work>
std::vector<std::string> RunInParallel(size_t count, Work work) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
            workers.emplace_back(drain);
        }
        drain();
    }
    std::erase(errors, std::string());
    return errors;
}
