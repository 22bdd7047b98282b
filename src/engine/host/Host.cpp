/*
 * Answers for the clock, locale, links and pause state, either from the system or, when a start
 * time was given, from simulated values. In the simulated case the calendar is that start plus
 * Time::Real(), the offset is zero and links are only recorded. Pause changes reach listeners
 * through a signal.
 */
#include "engine/host/Host.h"

#include <ctime>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/time/Time.h"

Host::Clock::time_point Host::UtcNow() const {
    if (!_simulatedStart) return Clock::now();
    return *_simulatedStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::Real()));
}

std::chrono::seconds Host::UtcOffset(Clock::time_point when) const {
    const std::time_t seconds = Clock::to_time_t(when);
    std::tm local{};
    // A failed conversion also counts as UTC.
    return std::chrono::seconds(!IsSimulated() && localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

std::string Host::Culture() const {
    if (IsSimulated()) return _simulatedCulture;
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language || std::string_view(locale->language).size() < 2) return "en";
    return locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

bool Host::OpenLink(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Notice("Not a web or mail address: \"{}\"", address);
        return false;
    }
    if (IsSimulated()) {
        _simulatedLinks.push_back(address);
        return true;
    }
    // posix_spawnp takes mutable argument strings, hence the copies.
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Notice("Cannot open {}: xdg-open is not installed", address);
        return false;
    }
    // Waiting on a detached thread reaps the child without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void Host::SetPaused(bool paused) {
    // The flag is stored before the raise, so listeners see the new state; setting the same state
    // again raises nothing.
    if (std::exchange(_paused, paused) != paused) pauseChanged.Raise(paused);
}
