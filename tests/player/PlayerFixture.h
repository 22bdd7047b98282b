#pragma once

#include <chrono>
#include <optional>

#include "framework/events/ObserverManager.h"
#include "framework/scenes/SceneType.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/Records.h"
#include "support/GameFixture.h"
#include "support/TestTables.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void PrintTo(const RewardData& reward, std::ostream* out);

/// A new player, online, in the stage scene of a game that has small tables and no screens. It is 09:00 on 1 March
/// 2027.
///
/// The player starts with the weapons 1 and 2, the guns 11 and 12, the survivor 21 of group 1, 10 gear and a boss key.
class PlayerFixture : public GameFixture {
protected:
    static constexpr DateTime FirstMidnight = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);

    PlayerFixture();
    ~PlayerFixture() override;

    static UserDataManager& Player() { return UserDataManager::Instance(); }
    static UserDatas& Record() { return *Player().UserData; }

    /// Ends the game and starts another on the same data folder, up to but not including the load of the record.
    void RestartGame();
    /// Starts over as a new player, for a test that has replaced rows which the record was bound to.
    void NewPlayer();
    void SaveAndReload();
    /// Stores a record given as JSON.
    static void Store(std::string_view json);
    static std::string StoredJson();

    void Connect();
    static void SetOnline(bool isOnline);
    /// Lets time pass without a frame.
    void Pass(std::chrono::seconds time);
    static void SetScene(eSceneType type);
    static void SetBalance(eCostType type, float amount) { Record().OwnCost[type] = amount; }
    static std::shared_ptr<ClipData> GiveClips(int tid, int grade, int count);

    /// The diagnostic lines since the last call, which name each toast, opened screen and analytics event.
    std::string Shown() { return log.TakeOtherLines(); }

    std::optional<TestTables> tables;

private:
    void LoadTables();
};
