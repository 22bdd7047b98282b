#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

/// The device's key-value store of texts and integers: `prefs.json` in the data folder.
///
/// Changes stay in memory until a flush replaces the file atomically, which the game does on another thread, since a
/// sync can take a disk's while. Three backups are kept, at least ten minutes apart.
///
/// One entry, the record, holds what a player would lose. The first store that holds it is backed up at once, and a
/// store without it never pushes a backup that has it out. A store that is missing or holds no record goes on from the
/// newest backup that has one. A damaged file is kept under another name and the newest good backup is loaded in its
/// place; a file that is there but cannot be read is left as it is, and the store does not open. Nor does it open on a
/// backup that cannot be read while the file lacks the record.
class PreferenceStore : public Service<PreferenceStore> {
public:
    static constexpr int BackupCount = 3;
    static constexpr std::chrono::minutes BackupInterval{10};

    /// Opens the store of `folder` and locks it against other instances. `recordKey` names the record's entry; with
    /// none, any entry counts as one. Throws std::runtime_error, with a message for the player, when the folder is in
    /// use or cannot be used, or when `prefs.json`, or a backup that it needs, cannot be read.
    explicit PreferenceStore(std::filesystem::path folder, std::string recordKey = {});
    ~PreferenceStore();

    /// Raised on the main thread when writes begin to fail: once, until one succeeds again.
    Signal<std::error_code> saveFailed;

    bool HasKey(std::string_view key) const;
    /// An entry of the other type reads as absent.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the store if it has changed or the last write failed, and returns once the file is on disk. After a
    /// failure the old file is whole.
    bool Flush();
    /// The same on another thread, and only for a change: returns at once. A write that is still under way when the
    /// store has changed again is waited for first, so the file is never more than one write behind. A failure is
    /// reported by a later call, and the whole store is written again with the next change.
    void FlushInBackground();
    /// Why the last write failed; nothing once one has succeeded.
    std::error_code SaveFailure() const { return _failure; }

    /// Writes the entries as they are now to a new file beside the store, which nothing overwrites later.
    std::optional<std::filesystem::path> KeepCopy() const;
    /// The text under `key` in each backup that has one, newest first.
    std::vector<std::string> BackupStrings(std::string_view key);

    const std::filesystem::path& Folder() const { return _folder; }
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

    /// Nothing when the file is damaged or cannot be read; only in the second case is `error` set.
    static std::optional<Entries> ReadEntries(const std::filesystem::path& file, std::error_code& error);
    static std::optional<Entries> ReadEntries(const std::filesystem::path& file);
    bool HoldsRecord(const Entries& entries) const;
    std::string Serialize() const;
    void Load();
    void SetAside() const;
    void Set(std::string_view key, Value value);
    /// Touches nothing but the files and what is known of the backups, so that it may run on another thread, one
    /// write at a time.
    Written Write(const std::string& text, bool holdsRecord);
    std::error_code BackUp(std::string_view text, bool holdsRecord);
    void FinishWriting();
    bool Take(const Written& written);
    std::filesystem::path UnusedName(std::string_view kind) const;

    std::filesystem::path _folder;
    std::string _recordKey;
    Lock _lock;
    Entries _entries;
    bool _isChanged = false;
    std::error_code _failure;  // of the last write, which has been reported
    std::future<Written> _writing;
    /// Whether each backup holds the record, by number; the writes keep it.
    std::array<bool, BackupCount + 1> _backupHoldsRecord{};
};
