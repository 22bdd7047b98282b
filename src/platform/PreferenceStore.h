#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Service.h"

/// The device's key-value store of texts and integers: `prefs.json` in the data folder.
///
/// Changes stay in memory until a flush replaces the file atomically, which the game does on another thread, since a
/// sync can take a disk's while. Three backups are kept, at least ten minutes apart. A damaged file is kept under
/// another name and the newest good backup is loaded in its place.
class PreferenceStore : public Service<PreferenceStore> {
public:
    static constexpr int BackupCount = 3;
    static constexpr std::chrono::minutes BackupInterval{10};

    /// Opens the store of `folder` and locks it against other instances. Throws std::runtime_error, with a message
    /// for the player, when the folder is in use or cannot be used.
    explicit PreferenceStore(std::filesystem::path folder);
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    /// An entry of the other type reads as absent.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the store if it has changed, and returns once the file is on disk. After a failure the old file is
    /// whole and the next call tries again.
    bool Flush();
    /// The same, on another thread: returns at once. A write that is still under way when the store has changed
    /// again is waited for first, so the file is never more than one write behind. A failure is reported, and the
    /// write tried again, by a later call.
    void FlushInBackground();

    /// Writes the entries as they are now to a new file beside the store, which nothing overwrites later.
    std::optional<std::filesystem::path> KeepCopy() const;
    /// The text under `key` in each backup that has one, newest first.
    std::vector<std::string> BackupStrings(std::string_view key);

    std::filesystem::path File() const;
    /// Number 1 is the newest.
    std::filesystem::path BackupFile(int number) const;

private:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Holds a file's advisory lock. The system releases it even when the process dies.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& folder);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        int _descriptor;
    };

    /// The outcome of writing the file, and of its backup.
    struct Written {
        std::error_code error;
        std::error_code backupError;
    };

    static std::optional<Entries> ReadEntries(const std::filesystem::path& file);
    std::string Serialize() const;
    void Load();
    void Set(std::string_view key, Value value);
    /// Touches nothing but the files, so that it may run on another thread.
    Written Write(const std::string& text) const;
    std::error_code BackUp(std::string_view text) const;
    void FinishWriting();
    bool Take(const Written& written);
    std::filesystem::path UnusedName(std::string_view kind) const;

    std::filesystem::path _folder;
    Lock _lock;
    Entries _entries;
    bool _isChanged = false;
    bool _isFailing = false;  // the last write failed and has been reported
    std::future<Written> _writing;
};
