/*
 * Boots the game when no core exists yet, publishing the constants first so that whatever
 * `Core::Load` starts finds them in place.
 */
#include "framework/core/InitGame.h"

#include "framework/assets/AssetBundle.h"
#include "framework/core/Core.h"
#include "framework/options/LocalGameData.h"

namespace {

const RegisterComponent<InitGame> InitGameType("InitGame");

}  // namespace

void InitGame::OnCreate() {
    if (Core::IsLoad()) return;
    LocalGameData::Publish(LocalGameData::FromSettings());
    AssetBundle::Clear();
    Core::Load();
}
