#pragma once

#include "engine/base/Enum.h"

namespace EnumTable {

/// The design-data tables. A member's name is also the name of its sheet.
BOOST_DEFINE_ENUM_CLASS(eTableType, None, AttendTable, BarrackTable, BossStageTable, BossTable, BoxTable, ClipDropTable,
                        ClipTable, CostumTable, CurrencyTable, DebuffTable, EnemyTable, EnhanceAbilityTable, ETCTable,
                        EventItemTable, EventTable, GachaTable, GunTable, MissionTable, PackageTable, PassItemTable,
                        PassTable, PopupPackageTable, ProductItemTable, RouletteItemTable, RouletteTable, SkillTable,
                        SpawnTable, StageTable, SurvivorEXPTable, SurvivorTable, TutorialTable, UnlockTable,
                        WaveUnitTable, WeaponAbilityTable, WeaponEnchantTable, WeaponLevelTable, WeaponTable,
                        NoticeTable, Max)

/// The string tables: each is one language's column of the game sheet or of the interface sheet.
BOOST_DEFINE_ENUM_CLASS(eStringTableType, None, GameStringTable_ChineseSimplified, GameStringTable_ChineseTraditional,
                        GameStringTable_English, GameStringTable_French, GameStringTable_German,
                        GameStringTable_Japanese, GameStringTable_Korean, GameStringTable_Portuguese,
                        GameStringTable_Spanish, GameStringTable_Thai, UIStringTable_ChineseSimplified,
                        UIStringTable_ChineseTraditional, UIStringTable_English, UIStringTable_French,
                        UIStringTable_German, UIStringTable_Japanese, UIStringTable_Korean, UIStringTable_Portuguese,
                        UIStringTable_Spanish, UIStringTable_Thai, Max)

}  // namespace EnumTable

using EnumTable::eStringTableType;
using EnumTable::eTableType;
