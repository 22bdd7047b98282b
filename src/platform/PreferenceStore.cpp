#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Files.h"

namespace fs = std::filesystem;

namespace {

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::runtime_error CannotRead(const fs::path& file, std::error_code error) {
    return std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.message()));
}

}  // namespace

PreferenceStore::Lock::Lock(const fs::path& folder) {
    std::error_code ignored;  // opening the lock file reports it
    fs::create_directories(folder, ignored);
    // Read-only, since a lock needs no more, and a file open for writing would keep the folder from being remounted
    // read-only under the game.
    _descriptor = open((folder / "prefs.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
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
        const Entries backup = ReadEntries(BackupFile(number)).value_or(Entries{});
        const auto entry = backup.find(key);
        if (entry == backup.end()) continue;
        if (const auto* text = std::get_if<std::string>(&entry->second)) texts.push_back(*text);
    }
    return texts;
}

fs::path PreferenceStore::File() const {
    return _folder / "prefs.json";
}

fs::path PreferenceStore::BackupFile(int number) const {
    return _folder / fmt::format("prefs.backup{}.json", number);
}

std::optional<PreferenceStore::Entries> PreferenceStore::ReadEntries(const fs::path& file, std::error_code& error) {
    const std::optional<std::string> text = ReadFile(file, error);
    if (!text) return std::nullopt;
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) return std::nullopt;

    Entries entries;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            entries[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            entries[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

std::optional<PreferenceStore::Entries> PreferenceStore::ReadEntries(const fs::path& file) {
    std::error_code ignored;
    return ReadEntries(file, ignored);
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
    std::array<std::optional<Entries>, BackupCount + 1> backups;
    std::optional<std::runtime_error> unreadableBackup;
    for (int number = 1; number <= BackupCount; ++number) {
        std::error_code error;
        backups[number] = ReadEntries(BackupFile(number), error);
        _backupHoldsRecord[number] = backups[number] && HoldsRecord(*backups[number]);
        if (error && error != std::errc::no_such_file_or_directory && !unreadableBackup) {
            unreadableBackup = CannotRead(BackupFile(number), error);
        }
    }

    // A file that is there but cannot be read, for want of a permission or on a failing disk, is left for the player
    // to mend: a backup in its place would lose what the file holds.
    std::error_code error;
    std::optional<Entries> entries = ReadEntries(File(), error);
    const bool isMissing = error == std::errc::no_such_file_or_directory;
    if (error && !isMissing) throw CannotRead(File(), error);
    const bool isDamaged = !entries && !isMissing;
    // So is a backup, while the store needs one: it may hold a newer record than those that can be read.
    if (unreadableBackup && !(entries && HoldsRecord(*entries))) throw *unreadableBackup;
    if (entries) _entries = std::move(*entries);
    if (isDamaged) SetAside();
    if (HoldsRecord(_entries)) return;

    // A new player; or one whose file was lost, emptied or damaged, who goes on from the newest backup that has the
    // record, or after damage from the newest that reads.
    const auto newest = [](const auto& fits) {
        for (int number = 1; number <= BackupCount; ++number) {
            if (fits(number)) return number;
        }
        return 0;
    };
    int from = newest([&](int number) { return _backupHoldsRecord[number]; });
    if (!from && isDamaged) from = newest([&](int number) { return backups[number].has_value(); });
    if (!from) return;
    const std::string_view why = isDamaged ? "is damaged" : isMissing ? "is missing" : "holds no record";
    Log::Notice("{} {}; continuing from {}", File().string(), why, BackupFile(from).string());
    _entries = std::move(*backups[from]);
    _isChanged = true;
    Flush();
}

void PreferenceStore::SetAside() const {
    // It stays in place until a good file replaces it, which a full disk may put off until another start.
    const fs::path aside = UnusedName("damaged");
    std::error_code error;
    fs::create_hard_link(File(), aside, error);
    if (error) fs::copy_file(File(), aside, error);
    Log::Notice("{} is damaged; it {} kept as {}", File().string(), error ? "cannot be" : "is", aside.string());
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = _entries.find(key);
    if (entry != _entries.end() && entry->second == value) return;
    _entries[std::string(key)] = std::move(value);
    _isChanged = true;
}

PreferenceStore::Written PreferenceStore::Write(const std::string& text, bool holdsRecord) {
    if (const std::error_code error = WriteFileAtomically(File(), text)) return {error, {}};
    return {{}, BackUp(text, holdsRecord)};
}

std::error_code PreferenceStore::BackUp(std::string_view text, bool holdsRecord) {
    // A store that has lost its record keeps every backup that still has it.
    if (!holdsRecord && std::ranges::find(_backupHoldsRecord, true) != _backupHoldsRecord.end()) return {};

    // Until the record has a backup, a damaged file would mean a new player.
    std::error_code missing;
    if (!holdsRecord || _backupHoldsRecord[1]) {
        // A backup from the future, after the clock was set back, must not hold up new ones.
        const fs::file_time_type newest = fs::last_write_time(BackupFile(1), missing);
        if (!missing && std::chrono::abs(fs::file_time_type::clock::now() - newest) < BackupInterval) return {};
    }

    // The oldest is dropped only once its replacement is on disk.
    if (const std::error_code error = WriteFileAtomically(BackupFile(0), text)) return error;
    _backupHoldsRecord[0] = holdsRecord;
    for (int number = BackupCount; number > 0; --number) {
        fs::rename(BackupFile(number - 1), BackupFile(number), missing);
        _backupHoldsRecord[number] = _backupHoldsRecord[number - 1];
    }
    _backupHoldsRecord[0] = false;
    return {};
}

void PreferenceStore::FinishWriting() {
    if (_writing.valid()) Take(_writing.get());
}

bool PreferenceStore::Take(const Written& written) {
    if (written.backupError) Log::Notice("Cannot write {}: {}", BackupFile(0).string(), written.backupError.message());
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
        if (std::error_code ignored; !fs::exists(name, ignored)) return name;
    }
}
