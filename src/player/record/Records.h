#pragma once

// The player's record with everything inside it.

#include "player/record/AttendData.h"
#include "player/record/BattlePlayData.h"
#include "player/record/FirstGetClipData.h"
#include "player/record/MissionRecords.h"
#include "player/record/PatrolData.h"
#include "player/record/RandomData.h"
#include "player/record/ShopRecords.h"
#include "player/record/UserDatas.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/UserGunData.h"
#include "player/stats/UserWeaponData.h"
