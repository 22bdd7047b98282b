#pragma once

#include <chrono>
#include <filesystem>

/// What the store found wrong with the saved game, and what it did about it.
struct StoreRecovery {
    enum class Cause {
        Missing,           // `prefs.json` was not there
        NoRecord,          // it held no record
        Damaged,           // it was not a JSON object
        RecordUnreadable,  // the record in it could not be read
    };
    Cause cause = Cause::Damaged;
    /// The backup whose record the game went on from, 1 being the newest; 0 when none had one, so the game starts
    /// anew.
    int backup = 0;
    std::chrono::seconds backupAge{};  // how long before it was loaded that backup was written
    /// Where the damaged file, or the store as it was, is kept; empty when there was nothing to keep.
    std::filesystem::path kept;
};
