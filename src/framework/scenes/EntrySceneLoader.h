#pragma once

#include <string_view>

#include "framework/scenes/BaseSceneController.h"

namespace SceneController::Entry {

/// Takes the game from an empty screen to the intro, for a new player, or else to the stage scene. Behind the title it
/// preloads what every battle needs, starts the network, asks for consent once and loads the player's record.
class EntrySceneLoader final : public BaseSceneController {
public:
    eSceneType SceneType() const override { return eSceneType::Entry; }
    LoadingState LoadingType() const override { return LoadingState::LoadStage; }
    std::string SceneName() const override;

    Routine PreLoad(eSceneType prevSceneType) override;
    Routine Load(eSceneType prevSceneType) override;
    Routine EndLoad(eSceneType prevSceneType) override;
    Routine DeleteScene() override;

private:
    void Preload(std::string_view artPath);
    void PreloadTemplate(std::string_view folder, std::string_view name);
    void PreloadBattleAssets();
    void PreloadPackageCells();

    int _loadCount = 0;  // preloads under way
    bool _isConnecting = false;
};

}  // namespace SceneController::Entry
