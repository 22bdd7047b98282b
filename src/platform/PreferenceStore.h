#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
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
#include "platform/StoreRecovery.h"

/// The device's key-value store of texts and integers: `prefs.json` in the data folder.
///
/// Changes stay in memory until a flush replaces the file atomically, which the game does on another thread, since a
/// sync can take a disk's while. Three backups are kept, at least ten minutes apart.
///
/// One entry, the record, holds what a player would lose. The first store that holds it is backed up at once, and a
/// store without it never pushes a backup that has it out. A store that is missing or holds no record goes on from the
/// newest backup that has one. A damaged file is kept under another name and the newest good backup is loaded in its
/// place; a file that is there but cannot be read is left as it is, and the store does not open. Nor does it open on a
/// backup that cannot be read while the file lacks the record. Only text that is not a JSON object is damage: an entry
/// that is neither a text nor an integer is dropped, and the others are kept.
///
/// `prefs.json` may be a symbolic link: it is written through it, and stays a link. A link that leads nowhere cannot be
/// read. Backups and the copies kept aside stay in the data folder. A file or a backup that is not a regular file, nor
/// a link to one (a named pipe, a device, a folder), stops the store, whether it is needed or not, and is only looked
/// at; nor is a save written through, or renamed over, what is put in the place of one while the game runs.
class PreferenceStore : public Service<PreferenceStore> {
public:
    static constexpr int BackupCount = 3;
    static constexpr std::chrono::minutes BackupInterval{10};

    using Recovery = StoreRecovery;

    /// The reason of a save that another instance keeps out, having locked the data folder after it was deleted.
    static std::error_code InUse();

    /// Opens the store of `folder` and locks it against other instances. `recordKey` names the record's entry; with
    /// none, any entry counts as one. Throws std::runtime_error, with a message for the player, when the folder is in
    /// use or cannot be used, when `prefs.json`, or a backup that it needs, cannot be read, or when either is not a
    /// file.
    explicit PreferenceStore(std::filesystem::path folder, std::string recordKey = {});
    ~PreferenceStore();

    /// Raised on the main thread when writes begin to fail: once, until one succeeds again.
    Signal<std::error_code> saveFailed;
    /// Raised when an entry is recovered after the store has opened.
    Signal<const Recovery&> recovered;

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

    /// What went wrong the last time, at opening or since; nothing for a store that opened as it was left. Its backup
    /// is renumbered as the saves move the backups along.
    const std::optional<Recovery>& LastRecovery() const { return _recovery; }
    /// For an entry that cannot be read: keeps a copy of the store as it is, then puts in the entry's place the text of
    /// the newest backup for which `reads` is true, and raises `recovered`. False when no backup has such a text.
    bool RecoverEntry(std::string_view key, const std::function<bool(const std::string&)>& reads);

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

    /// Holds the advisory lock of `prefs.lock`. The system releases it even when the process dies.
    class Lock {
    public:
        explicit Lock(std::filesystem::path folder);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        /// Makes sure that the lock held is that of the file now in the folder. When the folder or the file was
        /// deleted, makes them again and locks the new file; while another instance holds that one, fails with
        /// `InUse` and keeps what it held. True in `renewed` when the file was made again.
        std::error_code Renew(bool& renewed);

    private:
        std::filesystem::path _file;
        int _descriptor;
    };

    /// What a backup file is, for its rotation: a missing or damaged one gives way before a good one.
    enum class Backup { Missing, Damaged, Plain, Record };

    /// What was read of a file: nothing when it is damaged or cannot be read, and only in the second case an `error`.
    struct Read {
        std::optional<Entries> entries;
        std::error_code error;
        std::vector<std::string> dropped;  // keys of entries that were neither a text nor an integer
    };

    /// The outcome of writing the file, and of its backup.
    struct Written {
        std::error_code error;
        std::error_code backupError;
        std::filesystem::path backupFile;  // that could not be written, or was in the way
        bool relocked = false;             // the lock, and maybe the folder, were made again
        /// A damaged backup that gave its place, and the name under which it is kept.
        std::filesystem::path damagedBackup, keptAs;
        int movedUpTo = 0;  // the backups below this number moved one along, and the one at it gave its place
    };

    static Read ReadEntries(const std::filesystem::path& file);
    Backup StateOf(const Read& read) const;
    bool HoldsRecord(const Entries& entries) const;
    std::string Serialize() const;
    void Load();
    /// The file that `prefs.json` names: itself, or where its links lead.
    std::error_code Target(std::filesystem::path& target) const;
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) const;
    void Set(std::string_view key, Value value);
    /// Touches nothing but the files, the lock and what is known of the backups, so that it may run on another
    /// thread, one write at a time.
    Written Write(const std::string& text, bool holdsRecord);
    void BackUp(std::string_view text, bool holdsRecord, Written& written);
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
    /// What each backup is, by number; the writes keep it.
    std::array<Backup, BackupCount + 1> _backups{};
    std::optional<Recovery> _recovery;
};
