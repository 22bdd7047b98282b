#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/time/Routine.h"
#include "platform/services/SavedGamesService.h"

enum class eSocialStatus { NONE, FAILED, LOGIN, LOAD };

/// A client of a games service. Each request answers exactly once.
class BaseSocialData : public Object {
public:
    /// Success, and the user's id or the text that was loaded.
    using TextAnswer = std::function<void(bool, const std::string&)>;
    using Answer = std::function<void(bool)>;

    virtual bool IsLogin() const = 0;
    virtual bool IsLoadDatas() const { return Status == eSocialStatus::LOAD; }
    virtual void Login(TextAnswer onDone) = 0;
    virtual void SaveData(const std::string& dataName, const std::string& data, Answer done) = 0;
    /// Succeeds with an empty text when there is no such saved game; one that exists but is empty is a failure.
    virtual void Load(const std::string& dataName, TextAnswer onLoadComplete) = 0;
    virtual void DeleteData(const std::string& dataName, Answer done) = 0;

    eSocialStatus Status = eSocialStatus::NONE;
};

/// The client of the `SavedGamesService`. One request of each kind is pending at most: a request fails when a newer one
/// replaces it, or when the service takes longer than `TimeLimit`.
class AndroidSocialData final : public BaseSocialData {
public:
    static constexpr float TimeLimit = 20;  // real seconds

    bool IsLogin() const override;
    void Login(TextAnswer onDone) override;
    void SaveData(const std::string& dataName, const std::string& data, Answer done) override;
    void Load(const std::string& dataName, TextAnswer onLoadComplete) override;
    void DeleteData(const std::string& dataName, Answer done) override;

private:
    /// The callback of the newest request of one kind.
    class Pending : public Object {
    public:
        /// Fails the earlier request, and returns the number of the new one.
        int Begin(TextAnswer callback);
        bool IsWaiting(int request) const { return request == _request && _callback; }
        /// Does nothing unless that request is still waiting.
        void Finish(int request, bool success, const std::string& text = {});

    private:
        Routine FailWhenLate(int request);

        TextAnswer _callback;
        int _request = 0;
    };

    /// A callback for the service that goes on with `next` while the request is waiting. When the service reports an
    /// error, it logs that under the name `operation` and fails the request.
    static SavedGamesService::Done Then(Pending& pending, int request, std::string operation,
                                        SavedGamesService::Done next);

    Pending _onLoadComplete, _onSaveComplete, _onLoginComplete, _onDeleteComplete;
};

/// A client for development: always signed in, with the saved game in a plain preference. It answers at once.
class EditorSocialData final : public BaseSocialData {
public:
    bool IsLogin() const override { return true; }
    void Login(TextAnswer onDone) override;
    void SaveData(const std::string& dataName, const std::string& data, Answer done) override;
    void Load(const std::string& dataName, TextAnswer onLoadComplete) override;
    void DeleteData(const std::string& dataName, Answer done) override;
};
