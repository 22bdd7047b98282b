/*
 * Runs sign-in, save, load and delete against the saved games service as chains of callbacks that
 * end in one answer. `Begin` stores the caller's callback and numbers the request, `Then` wraps
 * each step so that replies to a request no longer waiting are dropped, and `Finish` gives the
 * answer. Save, load and delete open the game by name first and go on only if that succeeds. The
 * editor client needs none of this and works directly on one preference.
 */
#include "services/SocialData.h"

#include "engine/assets/Settings.h"
#include "engine/base/Signal.h"
#include "platform/PreferenceStore.h"
#include "platform/Providers.h"
#include "services/MyAnalytics.h"

namespace {

using Result = SavedGamesService::Result;
using Source = SavedGamesService::Source;
using Conflict = SavedGamesService::Conflict;

// The editor client ignores `dataName`, so games of different names share this one entry.
constexpr std::string_view EditorSaveKey = "Ruvo_GameData_SAVE";

SavedGamesService& SavedGames() {
    return *Providers::Get().savedGames;
}

BaseSocialData::TextAnswer WithoutText(BaseSocialData::Answer done) {
    return [done = std::move(done)](bool success, const std::string&) { done(success); };
}

}  // namespace

// With request 3 waiting, this fails 3 and then stores the new callback as request 4. If the
// callback of 3 itself begins a request, the loop fails that one too, so the outermost call is the
// one left waiting.
int AndroidSocialData::Pending::Begin(TextAnswer callback) {
    // The failed request's callback may itself make a request.
    while (_callback) Finish(_request, false);

    _callback = std::move(callback);
    // Each timer carries its own number, so the timer of request 3 does nothing once request 4 has
    // taken its place.
    Routines::Start(*this, FailWhenLate(++_request));
    return _request;
}

void AndroidSocialData::Pending::Finish(int request, bool success, const std::string& text) {
    // The callback leaves the slot before it runs. A second answer then finds nothing to call, and
    // a request begun inside the callback is not wiped out afterwards.
    if (IsWaiting(request)) std::exchange(_callback, nullptr)(success, text);
}

Routine AndroidSocialData::Pending::FailWhenLate(int request) {
    co_await WaitRealSeconds(TimeLimit);
    // Real time also passes while the game is minimised; an answer that came meanwhile goes first.
    co_await NextFrame();
    Finish(request, false);
}

SavedGamesService::Done AndroidSocialData::Then(Pending& pending, int request, std::string operation,
                                                SavedGamesService::Done next) {
    return Owned(pending, [&pending, request, operation, next](const Result& result) {
        // Stops the chain of a request that was replaced or ran out of time, so a late reply to an
        // open does not lead to a write or a delete.
        if (!pending.IsWaiting(request)) return;
        if (result.error.empty()) return next(result);
        Log::Error("{} {}", operation, result.error);
        pending.Finish(request, false);
    });
}

// An exception counts as signed out, so a caller that checks this first refuses its request and
// does not have to handle the exception.
bool AndroidSocialData::IsLogin() const {
    try {
        return SavedGames().IsAuthenticated();
    } catch (const std::exception& failure) {
        MyAnalytics::ErrorLog(fmt::format("CloudLogin_{}", failure.what()));
        MyAnalytics::ErrorLog("CloudLogin_IsLogin");
        return false;
    }
}

void AndroidSocialData::Login(TextAnswer onDone) {
    // Status is set inside the stored callback, so a timeout or a replacement also marks the
    // sign-in as failed.
    const int request = _onLoginComplete.Begin([this, onDone](bool success, const std::string& userId) {
        Status = success ? eSocialStatus::LOGIN : eSocialStatus::FAILED;
        onDone(success, userId);
    });
    const auto finish = [this, request](const Result& user) { _onLoginComplete.Finish(request, true, user.text); };
    SavedGames().Authenticate(Then(_onLoginComplete, request, "Authenticate", finish));
}

void AndroidSocialData::SaveData(const std::string& dataName, const std::string& data, Answer done) {
    const int request = _onSaveComplete.Begin(WithoutText(std::move(done)));
    const auto finish = [this, request](const Result&) { _onSaveComplete.Finish(request, true); };
    // Captures the name and the data by value, since the caller's strings may be gone when the
    // service replies.
    const auto commit = [=, this](const Result&) {
        SavedGames().Commit(dataName, data, Then(_onSaveComplete, request, "OnSavedGameWritten", finish));
    };
    SavedGames().Open(dataName, Source::NetworkOnly, Conflict::Earlier,
                      Then(_onSaveComplete, request, "OnSavedGameOpenedForSave", commit));
}

void AndroidSocialData::Load(const std::string& dataName, TextAnswer onLoadComplete) {
    const int request = _onLoadComplete.Begin(std::move(onLoadComplete));
    const auto finish = [this, request](const Result& game) {
        if (!game.text.empty()) Status = eSocialStatus::LOAD;
        // An absent game succeeds and leaves `Status` alone, a game with text succeeds and sets
        // `LOAD`, and a game that exists without text fails.
        _onLoadComplete.Finish(request, game.isAbsent || !game.text.empty(), game.text);
    };
    const auto read = [=, this](const Result&) {
        SavedGames().Read(dataName, Then(_onLoadComplete, request, "OnSavedGameDataRead", finish));
    };
    SavedGames().Open(dataName, Source::CacheOrNetwork, Conflict::LastKnownGood,
                      Then(_onLoadComplete, request, "LoadGameData", read));
}

void AndroidSocialData::DeleteData(const std::string& dataName, Answer done) {
    const int request = _onDeleteComplete.Begin(WithoutText(std::move(done)));
    const auto finish = [this, request](const Result&) { _onDeleteComplete.Finish(request, true); };
    const auto erase = [=, this](const Result&) {
        SavedGames().Delete(dataName, Then(_onDeleteComplete, request, "OnSavedGameDeleted", finish));
    };
    SavedGames().Open(dataName, Source::CacheOrNetwork, Conflict::Earlier,
                      Then(_onDeleteComplete, request, "OnSavedGameOpenedForDelete", erase));
}

// The answer is given before this returns, so a caller must have its state ready before making the
// request.
void EditorSocialData::Login(TextAnswer onDone) {
    onDone(true, Settings::Get().Text("application_id"));
}

void EditorSocialData::SaveData(const std::string&, const std::string& data, Answer done) {
    PreferenceStore::Get().SetString(EditorSaveKey, data);
    done(true);
}

void EditorSocialData::Load(const std::string&, TextAnswer onLoadComplete) {
    onLoadComplete(true, PreferenceStore::Get().GetString(EditorSaveKey));
}

void EditorSocialData::DeleteData(const std::string&, Answer done) {
    PreferenceStore::Get().DeleteKey(EditorSaveKey);
    done(true);
}
