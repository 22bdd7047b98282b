#pragma once

#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/record/Records.h"
#include "player/stats/PlayerCarInfo.h"
#include "support/BattleFixture.h"

/// The real game in the lobby of the first stage, with a bare car and some gold.
class FlowFixture : public BattleFixture {
protected:
    static constexpr float StartGold = 100000;

    FlowFixture() {
        EnterStage();
        Play().SetOwnGoldValue(StartGold);
        Log::SetVerbose(true);
    }
    ~FlowFixture() override { Log::SetVerbose(false); }

    static CarBoxList& Boxes() { return Play().PlayerInfo->BoxInfos; }
    /// What a restart would find.
    static std::shared_ptr<UserDatas> StoredRecord() {
        return PlayerPrefsExt::GetObject(PlayerPrefsExt::GameData, std::shared_ptr<UserDatas>());
    }

    /// Buys a box and its first offer.
    static std::shared_ptr<CarBoxInfo> BuyArmedBox() {
        Play().OnAddBox();
        Play().OnSelectWeapon(0, Boxes().back());
        return Boxes().back();
    }

    void AwaitScene() {
        RunUntil([] { return !SceneLoadManager::Instance().IsChangeScene; });
    }
    void AwaitGold() {
        RunUntil([] { return Play().ActionGold() == 0; });
    }
    bool Showed(std::string_view toast) { return log.TakeOtherLines().find(toast) != std::string::npos; }
};
