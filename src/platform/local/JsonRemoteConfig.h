#pragma once

#include <map>

#include "engine/base/Files.h"
#include "engine/time/Routine.h"
#include "platform/services/RemoteConfigService.h"

/// A configuration that is one JSON object, in a file or at an http(s) address. A key's value is a text, or any other
/// JSON, which reads as its text. From the first fetch on it watches its source for changes.
class JsonRemoteConfig final : public RemoteConfigService {
public:
    static constexpr std::chrono::seconds TimeLimit{5};
    static constexpr float FileWatchInterval = 5, WebWatchInterval = 300;  // real seconds

    /// A relative path is looked for in the data folder, then in the content. An empty source has no keys.
    JsonRemoteConfig(std::string source, Path contentFolder, Path dataFolder);

    ServiceTaskPtr CheckDependencies() override;
    /// Only a web source is cached, in the data folder.
    ServiceTaskPtr Fetch(std::chrono::seconds cacheExpiration) override;
    ServiceTaskPtr Activate() override;
    std::vector<std::string> Keys() const override;
    std::string Value(std::string_view key) const override;
    void Dispose() override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Reading {
        Values values;
        std::string error;
    };

    static Reading ParseValues(std::string_view text);

    bool IsWeb() const { return _source.starts_with("http://") || _source.starts_with("https://"); }
    Routine RunFetch(std::chrono::seconds cacheExpiration, std::shared_ptr<ServiceTask> task);
    Routine Watch();
    Routine Read(Reading& reading);
    Reading ReadLocalFile() const;

    Path CacheFile() const { return _dataFolder / "remote_config.cache.json"; }
    void WriteCache(const Values& values) const;
    std::optional<Values> ReadCache(std::chrono::seconds expiration) const;

    std::string _source;
    Path _contentFolder;
    Path _dataFolder;
    Values _fetched;
    Values _active;
    bool _isWatching = false;
};
