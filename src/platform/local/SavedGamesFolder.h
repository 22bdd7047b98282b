#pragma once

#include "engine/base/Files.h"
#include "engine/base/Object.h"
#include "platform/services/SavedGamesService.h"

/// Saved games as the files of one folder, which several installations may share. A file is replaced atomically and
/// read afresh each time, so there is neither a cache nor a conflict: the last writer wins.
class SavedGamesFolder final : public SavedGamesService, private Object {
public:
    SavedGamesFolder(Path folder, std::string userId) : _folder(std::move(folder)), _userId(std::move(userId)) {}

    bool IsAuthenticated() const override { return _isAuthenticated; }
    /// Succeeds when there is a user's id and the folder exists or can be made.
    void Authenticate(Done done) override;

    void Open(const std::string& name, Source source, Conflict conflict, Done done) override;
    void Read(const std::string& name, Done done) override;
    void Commit(const std::string& name, const std::string& bytes, Done done) override;
    void Delete(const std::string& name, Done done) override;

    /// Directly inside the folder, whatever the name holds.
    Path FileOf(std::string_view name) const;

private:
    void Answer(Done done, Result result);

    Path _folder;
    std::string _userId;
    bool _isAuthenticated = false;
};
