/*
 * Reads a JSON object into key and text pairs, in two stages. Fetch starts a routine that fills
 * `_fetched` from the cache or the source, and Activate copies that to `_active`, which is what
 * Keys and Value read. The watch reads the source again at intervals and reports how it differs
 * from `_active`, but stores nothing in either map, so a listener has to fetch and activate to get
 * the new values.
 */
#include "platform/local/JsonRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "platform/Http.h"

using nlohmann::json;

namespace {

constexpr int HttpOk = 200;
constexpr int MaxDepth = 32;  // writing JSON out again recurses

ServiceTaskPtr Completed() {
    return std::make_shared<ServiceTask>(ServiceTask{.state = ServiceTask::State::Completed});
}

int64_t Now() {
    return Host::Clock::to_time_t(Host::Get().UtcNow());
}

}  // namespace

JsonRemoteConfig::JsonRemoteConfig(std::string source, Path contentFolder, Path dataFolder)
    : _source(std::move(source)), _contentFolder(std::move(contentFolder)), _dataFolder(std::move(dataFolder)) {}

ServiceTaskPtr JsonRemoteConfig::CheckDependencies() {
    return Completed();
}

ServiceTaskPtr JsonRemoteConfig::Fetch(std::chrono::seconds cacheExpiration) {
    if (_source.empty()) return Completed();

    const auto task = std::make_shared<ServiceTask>();
    Routines::Start(*this, RunFetch(cacheExpiration, task));
    // The flag keeps later fetches from starting a second watch.
    if (!std::exchange(_isWatching, true)) Routines::Start(*this, Watch());
    return task;
}

ServiceTaskPtr JsonRemoteConfig::Activate() {
    // A copy, so activating again without a new fetch changes nothing.
    _active = _fetched;
    return Completed();
}

std::vector<std::string> JsonRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _active) keys.push_back(key);
    return keys;
}

std::string JsonRemoteConfig::Value(std::string_view key) const {
    const auto entry = _active.find(key);
    return entry == _active.end() ? std::string() : entry->second;
}

void JsonRemoteConfig::Dispose() {
    Routines::StopAll(*this);
    // The watch has been stopped with the other routines; with the flag still set, the next Fetch
    // would not start it again.
    _isWatching = false;
}

// The parser's own messages are not passed on: they quote the text, which holds coupon codes.
JsonRemoteConfig::Reading JsonRemoteConfig::ParseValues(std::string_view text) {
    bool isTooDeep = false;
    // Once the flag is set each further value is discarded as it is parsed, so no deeply nested
    // value reaches the recursive dump below.
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        isTooDeep |= depth > MaxDepth;
        return !isTooDeep;
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object and
    // fails the next check.
    const json root = json::parse(text, watchDepth, false);
    if (isTooDeep || !root.is_object()) return {.error = "the configuration is not a JSON object"};

    Reading reading;
    for (const auto& [key, value] : root.items()) {
        // A text is taken without its quotes, and null counts as absent:
        // {"a":"x","b":5,"c":null,"d":[1,2]} gives a as x, b as 5 and d as [1,2].
        if (!value.is_null()) reading.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return reading;
}

Routine JsonRemoteConfig::RunFetch(std::chrono::seconds cacheExpiration, std::shared_ptr<ServiceTask> task) {
    Reading reading;
    if (auto cached = ReadCache(cacheExpiration)) {
        reading.values = std::move(*cached);
    } else {
        co_await Read(reading);
    }
    // A failed read leaves the values of the last good fetch for Activate.
    if (reading.error.empty()) _fetched = std::move(reading.values);
    task->state = reading.error.empty() ? ServiceTask::State::Completed : ServiceTask::State::Faulted;
    task->message = reading.error;
}

Routine JsonRemoteConfig::Watch() {
    while (true) {
        co_await WaitRealSeconds(IsWeb() ? WebWatchInterval : FileWatchInterval);
        Reading reading;
        co_await Read(reading);

        ConfigUpdate update;
        update.error = reading.error;
        if (update.error.empty()) {
            for (const auto& [key, value] : reading.values) {
                // A missing key reads as an empty text, so without the first test a new key with
                // an empty value would go unnoticed. With a=1, b=2 active and a=1, c=3 read, this
                // loop adds c and the next adds b.
                if (!_active.contains(key) || Value(key) != value) update.updatedKeys.push_back(key);
            }
            for (const auto& [key, value] : _active) {
                if (!reading.values.contains(key)) update.updatedKeys.push_back(key);
            }
        }
        // The comparison is with the active values, so a change is raised again after each
        // interval until it is activated.
        if (!update.error.empty() || !update.updatedKeys.empty()) updated.Raise(update);
    }
}

// The reference is used after suspensions, so the caller has to keep `reading` alive until this
// ends; both callers hold it in their own routine while they await.
Routine JsonRemoteConfig::Read(Reading& reading) {
    if (!IsWeb()) {
        reading = ReadLocalFile();
        co_return;
    }

    const auto request = Http::Get().Send(_source, TimeLimit);
    while (!request->IsDone()) co_await NextFrame();
    const HttpResponse& response = request->Response();
    if (response.result != HttpResponse::Result::Answered) {
        reading.error = response.error;
    } else if (response.status != HttpOk) {
        reading.error = fmt::format("HTTP status {}", response.status);
    } else {
        reading = ParseValues(response.body);
        if (reading.error.empty()) WriteCache(reading.values);
    }
}

JsonRemoteConfig::Reading JsonRemoteConfig::ReadLocalFile() const {
    // The first file that can be read decides: if it does not parse, its error is returned and the
    // content folder is not tried.
    for (const Path& folder : {_dataFolder, _contentFolder}) {
        if (const auto text = ReadFile(folder / _source)) return ParseValues(*text);
    }
    return {.error = fmt::format("cannot read {}", _source)};
}

void JsonRemoteConfig::WriteCache(const Values& values) const {
    const json cache = {{"source", _source}, {"time", Now()}, {"values", values}};
    if (const std::error_code error = WriteFileAtomically(CacheFile(), cache.dump())) {
        Log::Debug("Cannot write {}: {}", CacheFile().string(), error.message());
        // An older cache would be taken for these values.
        std::error_code ignored;
        std::filesystem::remove(CacheFile(), ignored);
    }
}

std::optional<JsonRemoteConfig::Values> JsonRemoteConfig::ReadCache(std::chrono::seconds expiration) const {
    if (!IsWeb()) return std::nullopt;
    try {
        const json cache = json::parse(ReadFile(CacheFile()).value_or(""));
        const int64_t time = cache.at("time");
        // Written at 1000 with an expiration of 60, the cache is fresh up to 1059 and stale at
        // 1060. A time in the future is not fresh, and an expiration of 0 always fetches.
        const bool isFresh = time <= Now() && time > Now() - expiration.count();
        if (isFresh && cache.at("source") == _source) return cache.at("values").get<Values>();
    } catch (const json::exception&) {
        // A missing or damaged cache is fetched again.
    }
    return std::nullopt;
}
