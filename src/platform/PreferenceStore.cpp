#include "platform/PreferenceStore.h"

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

}  // namespace

PreferenceStore::Lock::Lock(const fs::path& folder) {
    std::error_code ignored;  // opening the lock file reports it
    fs::create_directories(folder, ignored);
    _descriptor = open((folder / "prefs.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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

PreferenceStore::PreferenceStore(fs::path folder) : _folder(std::move(folder)), _lock(_folder) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    FinishWriting();
    _isFailing = false;  // a last failure loses progress, so it is always reported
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
    if (!_isChanged) return true;
    _isChanged = false;
    return Take(Write(Serialize()));
}

void PreferenceStore::FlushInBackground() {
    using namespace std::chrono_literals;
    if (_writing.valid() && (_isChanged || _writing.wait_for(0s) == std::future_status::ready)) FinishWriting();
    if (!_isChanged || _writing.valid()) return;
    _isChanged = false;
    // A thread of its own for each write takes on the rights that the game has at the time.
    _writing = std::async(std::launch::async, [this, text = Serialize()] { return Write(text); });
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

std::optional<PreferenceStore::Entries> PreferenceStore::ReadEntries(const fs::path& file) {
    const nlohmann::json root = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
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

std::string PreferenceStore::Serialize() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : _entries) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void PreferenceStore::Load() {
    // A missing file is a new player, or one who deleted it to start again.
    if (!fs::exists(File())) return;
    if (auto entries = ReadEntries(File())) {
        _entries = std::move(*entries);
        return;
    }

    // It stays in place until a good file replaces it, which a full disk may put off until another start.
    const fs::path aside = UnusedName("damaged");
    std::error_code error;
    fs::create_hard_link(File(), aside, error);
    if (error) fs::copy_file(File(), aside, error);
    Log::Notice("{} is damaged; it {} kept as {}", File().string(), error ? "cannot be" : "is", aside.string());

    _isChanged = true;
    for (int number = 1; number <= BackupCount; ++number) {
        if (auto entries = ReadEntries(BackupFile(number))) {
            Log::Notice("Continuing from {}", BackupFile(number).string());
            _entries = std::move(*entries);
            Flush();
            return;
        }
    }
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = _entries.find(key);
    if (entry != _entries.end() && entry->second == value) return;
    _entries[std::string(key)] = std::move(value);
    _isChanged = true;
}

PreferenceStore::Written PreferenceStore::Write(const std::string& text) const {
    if (const std::error_code error = WriteFileAtomically(File(), text)) return {error, {}};
    return {{}, BackUp(text)};
}

std::error_code PreferenceStore::BackUp(std::string_view text) const {
    // A backup from the future, after the clock was set back, must not hold up new ones.
    std::error_code missing;
    const fs::file_time_type newest = fs::last_write_time(BackupFile(1), missing);
    if (!missing && std::chrono::abs(fs::file_time_type::clock::now() - newest) < BackupInterval) return {};

    // The oldest is dropped only once its replacement is on disk.
    if (const std::error_code error = WriteFileAtomically(BackupFile(0), text)) return error;
    for (int number = BackupCount; number > 0; --number)
        fs::rename(BackupFile(number - 1), BackupFile(number), missing);
    return {};
}

void PreferenceStore::FinishWriting() {
    if (_writing.valid()) Take(_writing.get());
}

bool PreferenceStore::Take(const Written& written) {
    if (written.backupError) Log::Notice("Cannot write {}: {}", BackupFile(0).string(), written.backupError.message());
    if (!written.error) {
        _isFailing = false;
        return true;
    }
    if (!_isFailing) Log::Notice("Cannot save {}: {}", File().string(), written.error.message());
    _isFailing = true;
    _isChanged = true;
    return false;
}

fs::path PreferenceStore::UnusedName(std::string_view kind) const {
    for (int number = 1;; ++number) {
        const fs::path name = _folder / fmt::format("prefs.{}{}.json", kind, number);
        if (std::error_code ignored; !fs::exists(name, ignored)) return name;
    }
}
