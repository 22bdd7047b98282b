#pragma once

#include <functional>
#include <string>

/// Sign-in, and the signed-in user's saved games by name. A saved game is opened before it is read, committed or
/// deleted. Every callback comes in a later frame.
class SavedGamesService {
public:
    enum class Source { CacheOrNetwork, NetworkOnly };
    /// Which copy wins when two devices have written.
    enum class Conflict { LastKnownGood, Earlier };

    struct Result {
        std::string error;      // empty on success
        std::string text;       // the user's id, or the saved game's bytes
        bool isAbsent = false;  // a read found no such saved game, which is no error
    };
    using Done = std::function<void(const Result&)>;

    virtual ~SavedGamesService() = default;

    /// May throw.
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;

    /// Succeeds for a name that has no saved game yet.
    virtual void Open(const std::string& name, Source source, Conflict conflict, Done done) = 0;
    virtual void Read(const std::string& name, Done done) = 0;
    /// A failure leaves the earlier bytes whole.
    virtual void Commit(const std::string& name, const std::string& bytes, Done done) = 0;
    virtual void Delete(const std::string& name, Done done) = 0;
};
