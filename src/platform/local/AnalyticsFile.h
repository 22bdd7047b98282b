#pragma once

#include <cstdint>

#include "engine/base/Files.h"
#include "platform/services/AnalyticsService.h"

/// Appends each event to analytics.jsonl as a line of JSON. A full file becomes analytics.old.jsonl, in place of the
/// one before it. Events that cannot be written are lost. Only a regular file is written to or replaced: events for
/// anything else in the file's place, such as a named pipe, which would hold the game up until something read it, are
/// lost too, and a full file stays as it is while what stands where the old one goes is not a file.
class AnalyticsFile final : public AnalyticsService {
public:
    static constexpr std::uintmax_t MaxFileSize = 512 << 10;  // bytes

    explicit AnalyticsFile(const Path& folder);

    void SetCollectionEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void Append(const std::string& line);

    Path _file;
    Path _oldFile;
    bool _isEnabled = true;
};
