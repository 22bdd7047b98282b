#pragma once

#include "framework/options/LocalGameData.h"
#include "framework/storage/StoredFields.h"
#include "platform/PreferenceStore.h"
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/StageInfoData.h"
#include "support/EngineFixture.h"
#include "support/TestTables.h"

/// Empty tables, the default settings, and a player who owns nothing and stands at the first stage.
class StatsFixture : public EngineFixture {
protected:
    StatsFixture() {
        LocalGameData::Publish({});
        tables.Load<StageTableData>("ID,Next_ID\n1,2\n2,99");
        tables.SetValue("StartStageTID", 1);
        tables.SetValue("StageMax ", 10);
        player.Init();
        player.UserData = std::make_shared<UserDatas>();
        Record().StageInfo = std::make_shared<StageInfoData>(1);
    }
    ~StatsFixture() override { LocalGameData::Publish({}); }

    UserDatas& Record() { return *player.UserData; }

    template <class T>
    static const T* Row(int tid) {
        return TableManager::Instance().GetTable<T>(tid);
    }

    /// The record that a stored text gives, not bound yet.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view json) {
        return Stored::FromJson<std::shared_ptr<T>>(json);
    }

    TempFolder dataFolder;
    PreferenceStore preferences{dataFolder.Root()};
    TestTables tables;
    UserDataManager player;
};
