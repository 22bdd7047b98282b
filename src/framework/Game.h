#pragma once

#include "engine/Engine.h"
#include "framework/assets/AssetBundle.h"
#include "platform/Http.h"
#include "platform/PreferenceStore.h"
#include "platform/Providers.h"

/// A running game. Create it after the `Engine` and run the engine's frames; destroy it first to end the game, which
/// saves. One process can run any number of games one after another.
class Game : private Object {
public:
    enum class Start {
        EntryScene,
        ManagersOnly,  // the tables and the managers, without a scene, a screen or the player's record
    };

    /// Throws std::runtime_error, with a message for the player, when the engine's data folder cannot be used.
    explicit Game(Engine& engine, Start start = Start::EntryScene);
    ~Game() override;

    /// Why the last save could not be written, in the player's language and in English.
    struct LostSave {
        std::string text, plainText;
    };

    /// Ends the game as destroying it does, and waits for the last save. Returns, for the player, why it could not be
    /// written; nothing when it was. Even a player who was told of failing saves learns that this loss is final.
    LostSave Quit();

private:
    Engine& _engine;
    PreferenceStore _preferences;
    Http _http;
    Providers _providers;
    AssetBundle _assetBundle;
};
