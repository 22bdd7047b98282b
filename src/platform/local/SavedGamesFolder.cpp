/*
 * Keeps each saved game as a file in one folder, behind an interface that answers through
 * callbacks. The file work is done inside the call, but its result goes through Answer, which
 * starts a routine that calls back a frame later, even for a failure known at once. Authenticate
 * makes the folder, and Open succeeds only after that sign-in has been answered.
 */
#include "platform/local/SavedGamesFolder.h"

#include "engine/time/Routine.h"
#include "platform/Codec.h"

namespace fs = std::filesystem;

namespace {

using Result = SavedGamesService::Result;

Result ResultOf(std::error_code error) {
    return error ? Result{.error = error.message()} : Result{};
}

// Both parameters are taken by value, since the routine goes on after its caller has returned.
Routine CallNextFrame(SavedGamesService::Done done, Result result) {
    co_await NextFrame();
    done(result);
}

}  // namespace

void SavedGamesFolder::Authenticate(Done done) {
    if (_userId.empty()) return Answer(std::move(done), {.error = "no user is set"});

    std::error_code error;
    fs::create_directories(_folder, error);
    Result result = ResultOf(error);
    result.text = _userId;
    const auto signIn = [this, done = std::move(done)](const Result& answer) {
        // Set when the answer arrives, not when Authenticate returns, and before `done`, so that
        // the callback can already call Open.
        _isAuthenticated = answer.error.empty();
        done(answer);
    };
    Answer(signIn, std::move(result));
}

// A synced folder may have gone since the sign-in. That is a failure, not the absence of a saved game.
void SavedGamesFolder::Open(const std::string&, Source, Conflict, Done done) {
    std::error_code ignored;
    const bool isThere = _isAuthenticated && fs::is_directory(_folder, ignored);
    Answer(std::move(done), isThere ? Result{} : Result{.error = "the folder of saved games cannot be reached"});
}

void SavedGamesFolder::Read(const std::string& name, Done done) {
    const Path file = FileOf(name);
    std::error_code ignored;
    const fs::file_type type = fs::status(file, ignored).type();
    if (type == fs::file_type::not_found) return Answer(std::move(done), {.isAbsent = true});

    // Only a regular file is opened. Anything else, or a status that cannot be had, is an error
    // and not an absent game.
    const auto bytes = type == fs::file_type::regular ? ReadFile(file) : std::nullopt;
    Answer(std::move(done), bytes ? Result{.text = *bytes} : Result{.error = "the saved game cannot be read"});
}

void SavedGamesFolder::Commit(const std::string& name, const std::string& bytes, Done done) {
    Answer(std::move(done), ResultOf(WriteFileAtomically(FileOf(name), bytes)));
}

void SavedGamesFolder::Delete(const std::string& name, Done done) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting an absent game succeeds.
    fs::remove(FileOf(name), error);
    Answer(std::move(done), ResultOf(error));
}

Path SavedGamesFolder::FileOf(std::string_view name) const {
    return _folder / (Codec::EscapeUriData(name) + ".save");
}

void SavedGamesFolder::Answer(Done done, Result result) {
    Routines::Start(*this, CallNextFrame(std::move(done), std::move(result)));
}
