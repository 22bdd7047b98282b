#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Files.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::runtime_error CannotRead(const fs::path& file, std::error_code error) {
    return std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// How long ago the file was written; nothing for one from the future, after the clock was set back.
std::chrono::seconds AgeOf(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return {};
    return std::max(std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() - written), 0s);
}

class StoreErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "preference store"; }
    std::string message(int /*condition*/) const override {
        return "another instance of the game has taken the data folder";
    }
};

}  // namespace

std::error_code PreferenceStore::InUse() {
    static const StoreErrors errors;
    return {1, errors};
}

PreferenceStore::Lock::Lock(fs::path folder) : _file(folder / "prefs.lock") {
    std::error_code ignored;  // opening the lock file reports it
    fs::create_directories(folder, ignored);
    // What is not a file cannot hold the lock, and opening a named pipe would wait for a writer.
    if (const std::string why = NotAFileReason(_file); !why.empty()) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", _file.string(), why));
    }
    // Read-only, since a lock needs no more, and a file open for writing would keep the folder from being remounted
    // read-only under the game. Without waiting, for what may have been put in its place since it was looked at.
    _descriptor = open(_file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), strerror(errno)));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}", folder.string()));
    }
}

PreferenceStore::Lock::~Lock() {
    close(_descriptor);
}

std::error_code PreferenceStore::Lock::Renew(bool& renewed) {
    renewed = false;
    struct stat held {};
    struct stat present {};
    if (fstat(_descriptor, &held) == 0 && stat(_file.c_str(), &present) == 0 && held.st_dev == present.st_dev &&
        held.st_ino == present.st_ino) {
        return {};
    }
    // The folder, or the lock in it, was deleted: a second instance could start on what is written there next.
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    if (error) return error;
    const int fresh = open(_file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fresh < 0) return LastError();
    if (flock(fresh, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(fresh);
        return InUse();
    }
    close(_descriptor);
    _descriptor = fresh;
    renewed = true;
    return {};
}

PreferenceStore::PreferenceStore(fs::path folder, std::string recordKey)
    : _folder(std::move(folder)), _recordKey(std::move(recordKey)), _lock(_folder) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    FinishWriting();
    // A last failure loses progress, so it is always tried and reported.
    if (_failure) _isChanged = true;
    _failure.clear();
    Flush();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _entries.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto entry = _entries.find(key);
    const int* value = entry == _entries.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = _entries.find(key);
    const std::string* value = entry == _entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_entries.erase(std::string(key)) > 0) _isChanged = true;
}

bool PreferenceStore::Flush() {
    FinishWriting();
    if (!_isChanged && !_failure) return true;
    _isChanged = false;
    return Take(Write(Serialize(), HoldsRecord(_entries)));
}

void PreferenceStore::FlushInBackground() {
    using namespace std::chrono_literals;
    if (_writing.valid() && (_isChanged || _writing.wait_for(0s) == std::future_status::ready)) FinishWriting();
    // After a failure only a change tries again: a full disk need not be written to every frame.
    if (!_isChanged || _writing.valid()) return;
    _isChanged = false;
    // A thread of its own for each write takes on the rights that the game has at the time.
    _writing = std::async(std::launch::async, [this, text = Serialize(), holdsRecord = HoldsRecord(_entries)] {
        return Write(text, holdsRecord);
    });
}

std::optional<fs::path> PreferenceStore::KeepCopy() const {
    const fs::path copy = UnusedName("kept");
    const std::error_code error = WriteFileAtomically(copy, Serialize());
    if (!error) return copy;
    Log::Notice("Cannot write {}: {}", copy.string(), error.message());
    return std::nullopt;
}

std::vector<std::string> PreferenceStore::BackupStrings(std::string_view key) {
    FinishWriting();  // which may be moving the backups along
    std::vector<std::string> texts;
    for (int number = 1; number <= BackupCount; ++number) {
        const Entries backup = ReadEntries(BackupFile(number)).entries.value_or(Entries{});
        const auto entry = backup.find(key);
        if (entry == backup.end()) continue;
        if (const auto* text = std::get_if<std::string>(&entry->second)) texts.push_back(*text);
    }
    return texts;
}

bool PreferenceStore::RecoverEntry(std::string_view key, const std::function<bool(const std::string&)>& reads) {
    FinishWriting();
    Recovery recovery{.cause = Recovery::Cause::RecordUnreadable};
    if (const auto copy = KeepCopy()) {
        recovery.kept = *copy;
        Log::Notice("The store as it was is kept in {}", copy->string());
    }
    for (int number = 1; number <= BackupCount && !recovery.backup; ++number) {
        const Entries backup = ReadEntries(BackupFile(number)).entries.value_or(Entries{});
        const auto entry = backup.find(key);
        const auto* text = entry == backup.end() ? nullptr : std::get_if<std::string>(&entry->second);
        if (!text || !reads(*text)) continue;
        SetString(key, *text);
        recovery.backup = number;
        recovery.backupAge = AgeOf(BackupFile(number));
        Log::Notice("It was restored from {}, the newest backup in which it reads", BackupFile(number).string());
    }
    if (!recovery.backup) Log::Notice("No backup holds a readable one");
    _recovery = recovery;
    recovered.Raise(*_recovery);
    return recovery.backup != 0;
}

fs::path PreferenceStore::File() const {
    return _folder / "prefs.json";
}

fs::path PreferenceStore::BackupFile(int number) const {
    return _folder / fmt::format("prefs.backup{}.json", number);
}

PreferenceStore::Read PreferenceStore::ReadEntries(const fs::path& file) {
    Read read;
    const std::optional<std::string> text = ReadFile(file, read.error);
    if (!text) return read;
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) return read;

    // An entry of another type, such as one edited by hand, costs only itself.
    Entries& entries = read.entries.emplace();
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            entries[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            entries[key] = value.get<int>();
        } else {
            read.dropped.push_back(key);
        }
    }
    return read;
}

PreferenceStore::Backup PreferenceStore::StateOf(const Read& read) const {
    if (read.entries) return HoldsRecord(*read.entries) ? Backup::Record : Backup::Plain;
    if (!read.error) return Backup::Damaged;
    // One that cannot be read now is moved along as it is.
    return read.error == std::errc::no_such_file_or_directory ? Backup::Missing : Backup::Plain;
}

bool PreferenceStore::HoldsRecord(const Entries& entries) const {
    return _recordKey.empty() ? !entries.empty() : entries.contains(_recordKey);
}

std::string PreferenceStore::Serialize() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : _entries) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void PreferenceStore::Load() {
    const auto logDropped = [](const fs::path& file, const std::vector<std::string>& keys) {
        if (keys.empty()) return;
        Log::Notice("{}: dropped {}, which {} neither a text nor an integer", file.string(), fmt::join(keys, ", "),
                    keys.size() == 1 ? "is" : "are");
    };

    // A link that leads nowhere may lead to a drive that is not mounted yet: it is not a missing file. What is not a
    // file at all is none of the player's saves, and only looked at: a named pipe would hold the game up, a device
    // could be read without end, and a backup's rename would replace it.
    fs::path target;
    const std::error_code linkError = Target(target);
    if (linkError && linkError != std::errc::no_such_file_or_directory) throw CannotRead(File(), linkError);
    for (int number = 0; number <= BackupCount; ++number) {
        const fs::path file = number == 0 ? File() : BackupFile(number);
        if (const std::string reason = NotAFileReason(file); !reason.empty()) {
            throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), reason));
        }
    }

    std::array<Read, BackupCount + 1> backups;
    std::optional<std::runtime_error> unreadableBackup;
    for (int number = 1; number <= BackupCount; ++number) {
        backups[number] = ReadEntries(BackupFile(number));
        _backups[number] = StateOf(backups[number]);
        const std::error_code error = backups[number].error;
        if (error && error != std::errc::no_such_file_or_directory && !unreadableBackup) {
            unreadableBackup = CannotRead(BackupFile(number), error);
        }
    }

    // A file that is there but cannot be read, for want of a permission or on a failing disk, is left for the player
    // to mend: a backup in its place would lose what the file holds.
    Read read = ReadEntries(File());
    const bool isMissing = read.error == std::errc::no_such_file_or_directory;
    if (read.error && !isMissing) throw CannotRead(File(), read.error);
    const bool isDamaged = !read.entries && !isMissing;
    // So is a backup, while the store needs one: it may hold a newer record than those that can be read.
    if (unreadableBackup && !(read.entries && HoldsRecord(*read.entries))) throw *unreadableBackup;
    logDropped(File(), read.dropped);
    if (read.entries) _entries = std::move(*read.entries);
    std::optional<fs::path> kept;
    if (isDamaged) kept = SetAside(target);
    if (HoldsRecord(_entries)) return;

    // A new player; or one whose file was lost, emptied or damaged, who goes on from the newest backup that has the
    // record, or after damage from the newest that reads.
    const auto newest = [this](Backup kind) {
        for (int number = 1; number <= BackupCount; ++number) {
            if (_backups[number] == kind) return number;
        }
        return 0;
    };
    int from = newest(Backup::Record);
    if (!from && isDamaged) from = newest(Backup::Plain);
    // A player who has nothing to lose is told nothing.
    if (!from && !isDamaged && !newest(Backup::Damaged)) return;

    const std::string_view why = isDamaged ? "is damaged" : isMissing ? "is missing" : "holds no record";
    Recovery& recovery = _recovery.emplace();
    recovery.cause = isDamaged   ? Recovery::Cause::Damaged
                     : isMissing ? Recovery::Cause::Missing
                                 : Recovery::Cause::NoRecord;
    if (kept) recovery.kept = *kept;
    if (!from) {
        Log::Notice("{} {}, and no backup can be used", File().string(), why);
        return;
    }
    Log::Notice("{} {}; continuing from {}", File().string(), why, BackupFile(from).string());
    logDropped(BackupFile(from), backups[from].dropped);
    _entries = std::move(*backups[from].entries);
    if (HoldsRecord(_entries)) {
        recovery.backup = from;
        recovery.backupAge = AgeOf(BackupFile(from));
    }
    _isChanged = true;
    Flush();
}

std::error_code PreferenceStore::Target(fs::path& target) const {
    std::error_code error;
    target = LinkEnd(File(), error);
    if (error) return error;
    // A link into a folder that is not there, such as that of a drive not mounted, must not make it.
    if (target != File() && !fs::is_directory(target.parent_path(), error)) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return {};
}

std::optional<fs::path> PreferenceStore::SetAside(const fs::path& file) const {
    // It stays in place until a good file replaces it, which a full disk may put off until another start.
    const fs::path aside = UnusedName("damaged");
    std::error_code error;
    fs::create_hard_link(file, aside, error);
    if (error) fs::copy_file(file, aside, error);
    Log::Notice("{} is damaged; it {} kept as {}", File().string(), error ? "cannot be" : "is", aside.string());
    if (error) return std::nullopt;
    return aside;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = _entries.find(key);
    if (entry != _entries.end() && entry->second == value) return;
    _entries[std::string(key)] = std::move(value);
    _isChanged = true;
}

PreferenceStore::Written PreferenceStore::Write(const std::string& text, bool holdsRecord) {
    Written written;
    // The lock goes with a folder that is deleted, so it is taken again before the folder is made again.
    written.error = _lock.Renew(written.relocked);
    if (written.error) return written;
    if (written.relocked) {
        for (int number = 1; number <= BackupCount; ++number)
            _backups[number] = StateOf(ReadEntries(BackupFile(number)));
    }
    fs::path target;
    written.error = Target(target);
    if (!written.error) written.error = WriteFileAtomically(target, text);
    if (!written.error) BackUp(text, holdsRecord, written);
    return written;
}

void PreferenceStore::BackUp(std::string_view text, bool holdsRecord, Written& written) {
    // A store that has lost its record keeps every backup that still has it.
    if (!holdsRecord && std::ranges::find(_backups, Backup::Record) != _backups.end()) return;

    // Until the record has a backup, a damaged file would mean a new player.
    std::error_code missing;
    if (!holdsRecord || _backups[1] == Backup::Record) {
        // A backup from the future, after the clock was set back, must not hold up new ones.
        const fs::file_time_type newest = fs::last_write_time(BackupFile(1), missing);
        if (!missing && std::chrono::abs(fs::file_time_type::clock::now() - newest) < BackupInterval) return;
    }

    // The oldest is dropped only once its replacement is on disk, and a missing or damaged one before it. A damaged
    // one is kept aside, since it may be all that is left of a record.
    int last = BackupCount;
    for (int number = 1; number <= BackupCount; ++number) {
        if (_backups[number] == Backup::Missing || _backups[number] == Backup::Damaged) {
            last = number;
            break;
        }
    }
    // What has been put in the place of one of them since the store opened is neither moved nor replaced.
    for (int number = 1; number <= last; ++number) {
        if (const std::error_code error = MayReplace(BackupFile(number))) {
            written.backupFile = BackupFile(number);
            written.backupError = error;
            return;
        }
    }
    if (const std::error_code error = WriteFileAtomically(BackupFile(0), text)) {
        written.backupFile = BackupFile(0);
        written.backupError = error;
        return;
    }
    if (_backups[last] == Backup::Damaged) {
        written.damagedBackup = BackupFile(last);
        written.keptAs = UnusedName("damaged");
        fs::rename(written.damagedBackup, written.keptAs, missing);
    }
    _backups[0] = holdsRecord ? Backup::Record : Backup::Plain;
    for (int number = last; number > 0; --number) {
        fs::rename(BackupFile(number - 1), BackupFile(number), missing);
        _backups[number] = _backups[number - 1];
    }
    _backups[0] = Backup::Missing;
    written.movedUpTo = last;
}

void PreferenceStore::FinishWriting() {
    if (_writing.valid()) Take(_writing.get());
}

bool PreferenceStore::Take(const Written& written) {
    if (written.relocked) Log::Notice("{} was deleted; it is made and locked again", (_folder / "prefs.lock").string());
    if (!written.damagedBackup.empty()) {
        Log::Notice("{} is damaged; it is kept as {}", written.damagedBackup.string(), written.keptAs.string());
    }
    if (written.backupError) {
        Log::Notice("Cannot back up to {}: {}", written.backupFile.string(), written.backupError.message());
    }
    // The player is told which file holds what the game went on from, which may be some saves later.
    if (_recovery && _recovery->backup > 0 && _recovery->backup < written.movedUpTo) ++_recovery->backup;
    const bool isNew = !_failure;
    _failure = written.error;
    if (!_failure) return true;
    if (isNew) {
        Log::Notice("Cannot save {}: {}", File().string(), _failure.message());
        saveFailed.Raise(_failure);
    }
    return false;
}

fs::path PreferenceStore::UnusedName(std::string_view kind) const {
    for (int number = 1;; ++number) {
        const fs::path name = _folder / fmt::format("prefs.{}{}.json", kind, number);
        if (std::error_code ignored; fs::symlink_status(name, ignored).type() == fs::file_type::not_found) return name;
    }
}
