/*
 * Lets a header hold records by shared pointer or in a `RecordList` without their definitions;
 * code that creates or reads a record needs its full header, for example through `Records.h`.
 */
#pragma once

#include <memory>
#include <vector>

// The records inside `UserDatas`, for headers that only name them.

class AttendData;
class BattlePlayData;
class BossStageInfoData;
class BuyProductData;
class CarBoxInfo;
class ClipData;
class EventMissionData;
class EventMissionItemData;
class FirstGetClipData;
class MissionData;
class PassData;
class PatrolData;
class PlayerUnitInfo;
class PopupPackageData;
class RandomData;
class StageInfoData;
class UserDatas;
class UserGunData;
class UserWeaponData;

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;
