#pragma once

/// While one lives, the sound and display libraries under SDL write what they have to say to the diagnostic log, which
/// `--verbose` shows, in place of standard error. Opening a window or a sound device where there is none makes them
/// print many lines before the game gives the reason in its own words ("Playing without sound", "Cannot open a
/// window"). Afterwards they write to standard error again. A library that is not loaded is left alone, so create
/// one after SDL's subsystem has started, and just before the window or the device is opened.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
};
