/*
 * Tests the tables for what the game's rules take for granted, such as numbering without gaps,
 * known kinds and usable divisors. CheckAssumptions runs the groups one after another, and they
 * share no state. Inside a group, CheckEach passes rows to a lambda together with a Finding, on
 * which the lambda states what must hold; what concerns a whole table gets a Finding of its own.
 * The announced event differs: it is read from the remote configuration, and its problems go
 * straight to the log.
 */
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Settings.h"
#include "engine/base/Files.h"
#include "services/RemoteRecords.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ETCTableData.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/RouletteTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "units/bosses/BossUnit.h"

namespace {

constexpr int FirstBossStage = 11001;
constexpr int ClipSlots = 6;
constexpr int DaysInWeek = 7;
constexpr int HoursInDay = 24;
constexpr int LastReservedStream = 3;
constexpr int PlasmaSlowDebuff = 1;

template <class Row, class Test>
bool AnyRow(Test test) {
    return FirstRow<Row>(test) != nullptr;
}

/// The rows' numbers in that column are 1, 2, 3 and so on, each once.
template <class Row, class Column>
bool CountsFromOne(const std::vector<const Row*>& rows, Column Row::*column) {
    // A set as large as the list means no duplicates, and then a least number of 1 and a greatest
    // equal to the count leave no room for a gap. 1, 2, 4 fails because 4 is not 3, and 1, 2, 2
    // because the set holds two numbers. An empty list fails too, and is tested first because an
    // empty set has no first element to read.
    std::set<int> numbers;
    for (const Row* row : rows) numbers.insert(row->*column);
    return !rows.empty() && numbers.size() == rows.size() && *numbers.begin() == 1 &&
           *numbers.rbegin() == std::ssize(rows);
}

// Serves normal and boss stages alike, so both row types must keep the same names for these
// columns.
template <class Row>
void CheckStageChain() {
    // Every row leads to a row, so every chain ends in a loop.
    CheckEach<Row>([](const Row& stage, const Finding& check) {
        check.Id<Row>(stage.Next_ID);
        for (const int id : {stage.Weapon_ID_01, stage.Weapon_ID_02, stage.Weapon_ID_03}) {
            const auto* weapon = RowOf<WeaponTableData>(id);
            // Reads through `weapon`, so it may run only after the null test below. An id without
            // a row skips this search.
            const auto standsIn = [=](const auto& row) { return row.Type == weapon->Type && row.UnlockStage <= 0; };
            check.Needs(!weapon || AnyRow<WeaponTableData>(standsIn), "no weapon of {}'s class is owned from the start",
                        id);
        }
    });
}

void CheckStages() {
    Finding(eTableType::BossStageTable).Id<BossStageTableData>(FirstBossStage);
    CheckStageChain<StageTableData>();
    CheckStageChain<BossStageTableData>();
    CheckEach<BossStageTableData>([](const BossStageTableData& row, const Finding& check) {
        // The least of the three stands for them all: if it is positive, so are the others.
        check.Positive(std::min({row.DropGear, row.DropWeapon, row.DropSurvivor}), "each Drop column");
    });
    CheckEach<StageTableData>([](const StageTableData& stage, const Finding& check) {
        const auto barracks = RowsWhere<BarrackTableData>([&](const auto& row) { return row.Stage == stage.ID; });
        // A stage without barracks is reported as well, since CountsFromOne refuses an empty list.
        check.Needs(CountsFromOne(barracks, &BarrackTableData::Number), "its barracks must be numbered 1, 2, 3, ...");
    });
    CheckEach<BarrackTableData>([](const BarrackTableData& barrack, const Finding& check) {
        check.Positive(barrack.Hp, "Hp");
        for (int kind = 1; kind <= WaveUnitTableData::KindCount; ++kind) {
            // Kinds 1 and 4 count as sent by every barrack, whatever its waves hold. Another kind
            // counts once a wave of the barrack's group has some of it. If the waves hold only
            // kind 3, the enemy group needs rows of kinds 1, 3 and 4, but none of kind 2.
            const bool isSent = kind == 1 || kind == 4 || AnyRow<WaveUnitTableData>([&](const auto& wave) {
                                    return wave.GroupID == barrack.WaveUnitGroupID && wave.CountOf(kind) > 0;
                                });
            const auto fits = [&](const auto& enemy) {
                return enemy.GroupID == barrack.EnermyGroupID && enemy.Type == kind;
            };
            check.Needs(!isSent || AnyRow<EnemyTableData>(fits), "enemy group {} has no kind {}", barrack.EnermyGroupID,
                        kind);
        }
    });
    CheckEach<WaveUnitTableData>([](const auto& row, const Finding& check) {
        // Equal times fail too, as such a wave would last no time.
        check.Needs(row.End_Time > row.Start_Time, "it must end after it starts");
    });
}

void CheckUnits() {
    CheckEach<EnemyTableData>([](const EnemyTableData& row, const Finding& check) {
        check.Positive(row.HP, "HP");
        check.Positive(row.Mass, "Mass");
        check.Positive(row.MoveSpeed, "MoveSpeed");
        check.Positive(row.Size, "Size");
    });
    CheckEach<BossTableData>([](const BossTableData& row, const Finding& check) {
        check.Positive(row.Hp, "Hp");
        check.Positive(row.MoveSpeed, "MoveSpeed");
        check.Positive(row.Size, "Size");
    });
    CheckEach<SkillTableData>([](const SkillTableData& row, const Finding& check) {
        check.Positive(row.Attack_Speed, "Attack_Speed");
        check.Positive(row.Scale, "Scale");
        // Zero is allowed here.
        check.Needs(row.Projectile_Speed >= 0, "Projectile_Speed must not be negative");
    });
    // The lookup is reversed here: the finding holds when the table has no such row.
    Finding(eTableType::DebuffTable, fmt::to_string(PlasmaSlowDebuff))
        .Needs(!RowOf<DebuffTableData>(PlasmaSlowDebuff), "this id belongs to the plasma ball's slow");
}

/// A column that names a kind holds one of those that its readers know.
void CheckKinds() {
    CheckEach<EnemyTableData>([](const EnemyTableData& row, const Finding& check) {
        // The same range that CheckStages walks when it matches enemies to barracks; a Type
        // outside it would never be looked for there.
        check.Needs(row.Type >= 1 && row.Type <= WaveUnitTableData::KindCount, "Type must be a kind from 1 to {}",
                    WaveUnitTableData::KindCount);
    });
    CheckEach<BossTableData>([](const BossTableData& row, const Finding& check) {
        check.Needs(row.AIType == BossUnit::SingleStrikeAI || row.AIType == BossUnit::ComboAI,
                    "AIType must be {} or {}", BossUnit::SingleStrikeAI, BossUnit::ComboAI);
    });
    CheckEach<DebuffTableData>([](const DebuffTableData& row, const Finding& check) {
        check.Needs(row.Type != eBuffType::NONE, "Type must be a debuff");
    });
    CheckEach<WeaponTableData>([](const WeaponTableData& row, const Finding& check) {
        // Compares by the order of the enum: a member declared after MELEE passes without a change
        // here, and one declared before it is refused.
        check.Needs(row.Type >= eClipPartType::MELEE, "Type must be a range class");
    });
    CheckEach<GunTableData>([](const GunTableData& row, const Finding& check) {
        check.Needs(row.SlotType == GunTableData::MainSlot || row.SlotType == GunTableData::SubSlot,
                    "SlotType must be {} or {}", GunTableData::MainSlot, GunTableData::SubSlot);
    });
    CheckEach<CostumTableData>([](const CostumTableData& row, const Finding& check) {
        check.Needs(row.SkinPart == eSkinPartType::HEAD || row.SkinPart == eSkinPartType::BODY,
                    "SkinPart must be HEAD or BODY");
    });

    // Both ends are included. Takes a plain number, because the columns tested with it hold the
    // grade as one.
    const auto isGrade = [](int grade) {
        return grade >= static_cast<int>(eGradeType::NORMAL) && grade <= static_cast<int>(eGradeType::MYTHIC);
    };
    CheckEach<ClipTableData>([&](const ClipTableData& row, const Finding& check) {
        check.Needs(isGrade(row.StartGrade), "StartGrade must be a grade from NORMAL to MYTHIC");
    });
    CheckEach<AttendTableData>([&](const AttendTableData& row, const Finding& check) {
        // A clip gacha without a grade draws with the weights of "AttendClipGachaTID".
        const bool isGradeOptional = row.RewardType == eRewardType::CLIP_GACHA;
        const bool namesGrade = row.RewardType == eRewardType::CLIP || isGradeOptional;
        // A CLIP needs a grade, a CLIP_GACHA needs a grade or 0, and for any other reward Value is
        // not looked at.
        check.Needs(!namesGrade || isGrade(row.Value) || (isGradeOptional && row.Value == 0),
                    "Value must be a clip grade");
    });

    CheckEach<ProductItemTableData>([](const ProductItemTableData& row, const Finding& check) {
        check.Needs(row.Type != eProductType::NONE, "Type must say what is granted");
    });
    // Each table passes its own list of accepted kinds, so a new way to pay has to be added to
    // every list whose table may use it.
    const auto paysBy = [](eCostType type, std::initializer_list<eCostType> kinds) { return Contains(kinds, type); };
    using enum eCostType;
    CheckEach<GachaTableData>([&](const GachaTableData& row, const Finding& check) {
        check.Needs(paysBy(row.Need_Type, {CRYSTAL, AD, FREE}), "Need_Type must be CRYSTAL, AD or FREE");
    });
    CheckEach<CurrencyTableData>([&](const CurrencyTableData& row, const Finding& check) {
        check.Needs(paysBy(row.Need_Type, {CRYSTAL, AD, FREE, MONEY}), "Need_Type must be CRYSTAL, AD, FREE or MONEY");
    });
}

void CheckWeapons() {
    CheckEach<WeaponTableData>([](const WeaponTableData& weapon, const Finding& check) {
        // A weapon's top level is the default plus the Stat of each of its UNLOCK abilities. With
        // a default of 5 and two such abilities of 5 each it is 15, which takes 14 level-ups and
        // so at least 14 enhancement rows. More rows than that are fine.
        int topLevel = Constant("DefaultUnlockLv");
        for (const auto* ability : AllRows<WeaponAbilityTableData>()) {
            if (ability->WeaponID == weapon.ID && ability->Type == eWeaponAbilityType::UNLOCK)
                topLevel += ability->Stat;
        }
        const auto offered =
            RowsWhere<EnhanceAbilityTableData>([&](const auto& row) { return row.WeaponID == weapon.ID; });
        check.Needs(std::ssize(offered) >= topLevel - 1, "{} level-ups need as many enhancements", topLevel - 1);
    });
    CheckEach<WeaponLevelTableData>(
        [](const auto& row, const Finding& check) { check.Positive(row.MaxUpgrade, "MaxUpgrade"); });
    CheckEach<BoxTableData>([](const BoxTableData& box, const Finding& check) {
        const auto group = RowsWhere<BoxTableData>([&](const auto& row) { return row.GroupID == box.GroupID; });
        // Tests the group once, at its first row, rather than again for each box in it. The group
        // holds at least this box, so front() exists. Comparing addresses works only while
        // CheckEach and RowsWhere hand out the same row objects and not copies.
        check.Needs(&box != group.front() || CountsFromOne(group, &BoxTableData::Level), "its group lacks a level");
        check.Positive(box.HP, "HP");
        // The level is padded to two digits: level 3 asks for Car01_Box_Lv03 and level 12 for
        // Car01_Box_Lv12.
        check.Sprite("Units", fmt::format("Car01_Box_Lv{:02}", box.Level));
    });

    // An UnlockStage of 0 or less marks a gun that is owned from the start, as it does for weapons
    // in CheckStageChain.
    const auto starting = RowsWhere<GunTableData>([](const auto& row) { return row.UnlockStage <= 0; });
    // The test for an empty list must stay first, as front() may not be called without it. The
    // order of the rows matters: a main gun followed by a sub gun passes, and the same two rows
    // swapped fail.
    Finding(eTableType::GunTable)
        .Needs(!starting.empty() && starting.front()->SlotType == GunTableData::MainSlot &&
                   std::ranges::count(starting, GunTableData::SubSlot, &GunTableData::SlotType) > 0,
               "a gun of each slot must be owned from the start, the main one first");
    CheckEach<GunTableData>([](const auto& gun, const Finding& check) {
        // Looking from the guns' side is enough, as an id in both tables is met here whichever
        // table it was added to.
        check.Needs(!RowOf<WeaponTableData>(gun.ID), "a weapon has this id too");
    });
}

// The card column is passed as a member pointer because the two tables spell its name differently;
// the row type, and with it the table, is deduced from that pointer.
template <class Row>
void CheckLevels(short Row::*cards) {
    const auto rows = AllRows<Row>();
    Finding(Row::TableType).Needs(CountsFromOne(rows, &Row::Level), "the levels must be 1, 2, 3, ...");
    CheckEach<Row>([&](const Row& row, const Finding& check) {
        // Compares two truths, so it fails in both directions. With 10 levels, level 10 must need
        // 0 cards and levels 1 to 9 must not. Taking the row count for the last level relies on
        // the numbering tested above; if that is broken, further rows may be reported here.
        check.Needs((row.*cards == 0) == (row.Level == std::ssize(rows)),
                    "the last level, and only that, needs no cards");
    });
}

void CheckSurvivors() {
    CheckLevels(&WeaponEnchantTableData::Need_card);
    CheckLevels(&SurvivorEXPTableData::Need_Card);
    // Each count must be met exactly by some level. If the slots jump from 2 to 4, the missing 3
    // is reported even though higher levels have more.
    for (int slots = 1; slots <= ClipSlots; ++slots) {
        const bool isReached =
            AnyRow<SurvivorEXPTableData>([=](const auto& row) { return row.MountClipCount == slots; });
        Finding(eTableType::SurvivorEXPTable).Needs(isReached, "no level has {} clip slots", slots);
    }
    CheckEach<CostumTableData>([](const auto& row, const Finding& check) { check.Positive(row.Size, "Size"); });
    CheckEach<SurvivorTableData>([](const SurvivorTableData& survivor, const Finding& check) {
        check.Positive(survivor.Size, "Size");
        // The rules find a survivor's record, and its costume pieces, by the group.
        const auto isSameGroup = [&](const SurvivorTableData& row) { return row.GroupID == survivor.GroupID; };
        // The first row with a GroupID finds itself and passes, and each later one finds the first
        // and is reported. Of two survivors in group 7, only the second gets the finding. This too
        // compares addresses, not contents.
        check.Needs(FirstRow<SurvivorTableData>(isSameGroup) == &survivor, "another survivor has the GroupID {}",
                    survivor.GroupID);
        // The parts are asked for one by one, so two default heads do not make up for a missing
        // body.
        for (const eSkinPartType part : {eSkinPartType::HEAD, eSkinPartType::BODY}) {
            const auto isDefault = [&](const CostumTableData& row) {
                return row.GroupID == survivor.GroupID && row.SkinPart == part &&
                       row.UnlockType == eUnlockType::DEFAULT;
            };
            check.Needs(AnyRow<CostumTableData>(isDefault), "it has no default {}", EnumName(part));
        }
    });
}

// Tests the weights of one clip draw, where weights[0] belongs to grade 1 and weights[5] to grade
// 6. They need not add up to 100, but the sum must be positive for anything to be drawn.
void CheckDraw(const Finding& check, eClipPartType part, const std::array<int, 6>& weights) {
    check.Positive(std::reduce(weights.begin(), weights.end()), "the sum of the rates");
    for (int grade = 1; grade <= std::ssize(weights); ++grade) {
        const auto fits = [=](const ClipTableData& clip) {
            // A clip can be drawn at its StartGrade and at any grade above it. With the weights
            // 70, 30, 0, 0, 0, 0, grade 2 needs a fitting clip that starts at grade 1 or 2, while
            // grades 3 to 6 need none.
            return clip.StartGrade <= grade && (part == eClipPartType::ALL || clip.Type == part);
        };
        // Tested for each weight, because a positive sum can hide a negative one: 5 and -2 add up
        // to 3.
        check.Needs(weights[grade - 1] >= 0, "a rate is negative");
        check.Needs(weights[grade - 1] <= 0 || AnyRow<ClipTableData>(fits), "no clip of grade {} can be drawn", grade);
    }
}

void CheckShop() {
    CheckEach<GachaTableData>([](const GachaTableData& row, const Finding& check) {
        check.Needs(row.ID > LastReservedStream, "ids up to {} name other random streams", LastReservedStream);
        CheckDraw(check, row.Type, row.Rates());
    });
    CheckEach<ClipDropTableData>([](const ClipDropTableData& row, const Finding& check) {
        // The rates must be listed from the lowest grade to the highest, as CheckDraw tells the
        // grade from the position alone.
        CheckDraw(check, eClipPartType::ALL,
                  {row.Normal_rate, row.Rare_rate, row.Magic_rate, row.Epic_rate, row.Regend_rate, row.Mythic_rate});
    });

    // Gathers the ids over all four tables, so it has to outlive the calls below. An id used twice
    // is reported at the row met second: one shared by a currency and a gacha shows up at the
    // gacha, because currencies are entered first.
    std::set<int> sold;
    const auto checkOwnId = [&sold](const auto& row, const Finding& check) {
        check.Needs(sold.insert(row.ID).second, "currencies, gachas, packages and passes must not share an id");
    };
    CheckEach<CurrencyTableData>(checkOwnId);
    CheckEach<GachaTableData>(checkOwnId);
    CheckEach<PackageTableData>(checkOwnId);
    CheckEach<PassTableData>(checkOwnId);

    const auto checkLimit = [](const auto& row, const Finding& check) {
        // Limits is left unchecked when the offer has no limited type.
        if (row.BuyType != eBuyLimitedType::NONE) check.Positive(row.Limits, "Limits of a limited offer");
    };
    CheckEach<CurrencyTableData>(checkLimit);
    CheckEach<GachaTableData>(checkLimit);
    CheckEach<PackageTableData>(checkLimit);
}

void CheckRoulette(const RouletteTableData& machine, const Finding& check) {
    std::set<std::array<int, 3>> paid;
    for (const auto* row : AllRows<RouletteItemTableData>()) {
        // The order of the slots counts: 1 2 3 and 3 2 1 are separate outcomes. Rows that repeat a
        // combination merge into one entry, so several outcomes for the same symbols are accepted.
        if (row->Group_ID == machine.Group_ID) paid.insert({row->Slot_01, row->Slot_02, row->Slot_03});
    }
    const int low = machine.MinSlotValue, symbols = machine.MaxSlotValue - low + 1;
    check.Positive(symbols, "the number of symbols");
    // Without symbols the loop body never runs, so it cannot divide by zero.
    for (int spin = 0; spin < symbols * symbols * symbols; ++spin) {
        // Reads `spin` as a three-digit number in base `symbols`, the last reel turning fastest.
        // With low = 1 and 5 symbols there are 125 spins, and spin 38 is 1 * 25 + 2 * 5 + 3, which
        // gives the reels 2 3 4.
        const std::array reels{low + spin / symbols / symbols, low + spin / symbols % symbols, low + spin % symbols};
        check.Needs(paid.contains(reels), "the symbols {} have no outcome", fmt::join(reels, " "));
    }
}

/// The fewest whole days of every daily mission that raise a pass from level 1 to its last level, each claim adding
/// "ClearMissionPassExp" and raising at most one level; none when claims add nothing.
std::optional<int64_t> DaysToLastLevel(const PassTableData& pass) {
    // Starts at 1, so a pass without items has no levels to climb and takes 0 days.
    int lastLevel = 1;
    const auto isOwn = [&](const auto& row) {
        return row.GroupID == pass.FreeItemGroupID || row.GroupID == pass.BuyItemGroupID;
    };
    for (const auto* item : RowsWhere<PassItemTableData>(isOwn)) lastLevel = std::max(lastLevel, item->Level);
    const int64_t levels = lastLevel - 1, perLevel = Constant("MaxMissionPassExp");
    const int64_t perClaim = Constant("ClearMissionPassExp"), perDay = Constant("DailyMissionCount");
    // Comes before the test of the constants: a pass with nothing to climb is done in 0 days even
    // if claims add nothing.
    if (levels == 0) return 0;
    if (perClaim <= 0 || perDay <= 0) return std::nullopt;
    // Both divisions round up. For 10 levels of 100 points at 30 a claim, 1029 / 30 gives 34
    // claims, and at 5 a day 38 / 5 gives 7 days. At 250 a claim the points alone would take 4
    // claims, but as one claim raises at most one level, it takes 10, or 2 days.
    const int64_t claims = std::max(levels, (levels * perLevel + perClaim - 1) / perClaim);
    return (claims + perDay - 1) / perDay;
}

/// The event that the shipped remote configuration announces runs at least as many days as the event has, so that a
/// player who joins on its first day can reach the last one.
void CheckAnnouncedEvent() {
    const std::string source = Settings::Get().Text("remote_config");
    // Only a file below the content folder is examined; a web address, or no source at all, ends
    // the check.
    if (source.empty() || source.starts_with("http://") || source.starts_with("https://")) return;
    const std::optional<std::string> text = ReadFile(Assets::Get().ContentFolder() / source);
    // With exceptions switched off, bad JSON gives a discarded value, which is no object. A
    // missing file and a broken one thus both return quietly below, and past that return `text`
    // surely holds a value.
    const auto root = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const std::string key(RemoteRecords::EventKey);
    if (!root.is_object() || !root.contains(key)) return;

    const nlohmann::json& value = root[key];
    // The entry may be a string that carries the event's text or JSON written in place, which
    // dump() turns back into text.
    const std::optional<EventData> event =
        RemoteRecords::ReadEvent(value.is_string() ? value.get<std::string>() : value.dump());
    if (!event || event->IsEmpty()) return;
    const size_t at = std::min(text->find(fmt::format("\"{}\"", key)), text->size());
    const auto line = std::count(text->begin(), text->begin() + static_cast<ptrdiff_t>(at), '\n') + 1;
    const auto report = [&](std::string_view problem) { Log::Error("{}:{}: {}: {}", source, line, key, problem); };

    const auto* row = RowOf<EventTableData>(event->TID);
    if (!row) return report(fmt::format("EventTable has no row {}", event->TID));
    const auto days = RowsWhere<EventItemTableData>([&](const auto& day) { return day.GroupID == row->Group; });
    int lastDay = 0;
    for (const auto* day : days) lastDay = std::max<int>(lastDay, day->Day);
    // An event of 7 days that is announced for 5 is reported; one announced for 7 or more passes.
    if (event->Days < lastDay)
        report(fmt::format("it runs {} days, fewer than the {} of event {}", event->Days, lastDay, row->ID));
}

void CheckLobby() {
    // One day may have several rows, which CountsFromOne would refuse, so the distinct days are
    // counted instead. Days 1 to 14 pass, 1 to 13 are no whole weeks, and 1 to 6 with 8 are seven
    // days whose last is not 7.
    std::set<int> days;
    for (const auto* row : AllRows<AttendTableData>()) days.insert(row->Day);
    Finding(eTableType::AttendTable)
        .Needs(
            !days.empty() && days.size() % DaysInWeek == 0 && *days.begin() == 1 && *days.rbegin() == std::ssize(days),
            "the days must make whole weeks from day 1");

    Finding(eTableType::PassTable)
        .Needs(AnyRow<PassTableData>([](const auto& row) { return row.Type == ePassType::MISSION; }),
               "no pass is of type MISSION");
    CheckEach<PassTableData>([](const PassTableData& pass, const Finding& check) {
        for (const auto* item :
             RowsWhere<PassItemTableData>([&](auto& row) { return row.GroupID == pass.FreeItemGroupID; })) {
            // Looks from the free items to the premium ones only; a level that has just a premium
            // item passes.
            const auto isPremium = [&](const auto& row) {
                return row.GroupID == pass.BuyItemGroupID && row.Level == item->Level;
            };
            check.Needs(AnyRow<PassItemTableData>(isPremium), "level {} has no premium item", item->Level);
        }
        // The day on which it starts may be nearly over.
        const std::optional<int64_t> days = DaysToLastLevel(pass);
        // Timer is in hours. If the last level takes 7 whole days, the pass must run for at least
        // 24 * 8 = 192 hours. When it cannot be reached at all, `days` is empty, the test fails
        // before reading it, and the message shows -1.
        check.Needs(days && pass.Timer >= HoursInDay * (*days + 1),
                    "it ends before a player can reach its last level, which takes {} whole days of daily missions",
                    days.value_or(-1));
    });
    for (int slot = 1; slot <= Constant("DailyMissionCount"); ++slot) {
        Finding(eTableType::MissionTable).Group(&MissionTableData::NumberMin, slot);
    }
    // A day, or a step, is taken only after the one numbered before it.
    CheckEach<EventTableData>([](const EventTableData& event, const Finding& check) {
        const auto days = RowsWhere<EventItemTableData>([&](const auto& row) { return row.GroupID == event.Group; });
        // An event without any days is let through here, though CountsFromOne alone would refuse
        // it.
        check.Needs(days.empty() || CountsFromOne(days, &EventItemTableData::Day),
                    "its days must be numbered 1, 2, 3, ...");
    });
    CheckEach<PackageTableData>([](const PackageTableData& package, const Finding& check) {
        using enum eAppearPackageType;
        // Only these two types have their Item_Group_ID looked up among the popup steps.
        if (package.AppearType != POPUP_GEAR && package.AppearType != POPUP_CRYSTAL) return;
        const auto steps =
            RowsWhere<PopupPackageTableData>([&](const auto& row) { return row.Group_ID == package.Item_Group_ID; });
        check.Needs(steps.empty() || CountsFromOne(steps, &PopupPackageTableData::Number),
                    "its steps must be numbered 1, 2, 3, ...");
    });
    // Generic, so that it serves both tables that have a column of this name.
    const auto checkNeed = [](const auto& row, const Finding& check) { check.Positive(row.Need, "Need"); };
    CheckEach<MissionTableData>(checkNeed);
    CheckEach<EventItemTableData>(checkNeed);
    CheckEach<RouletteTableData>(CheckRoulette);
    CheckAnnouncedEvent();

    // Walks the enum itself, so a newly added member is reported until UnlockTable has a row for
    // it. NONE is exempt.
    for (const auto& content : EnumMembers<eContentType>) {
        const bool isGuarded =
            AnyRow<UnlockTableData>([&](const auto& row) { return row.ContentType == content.value; });
        Finding(eTableType::UnlockTable)
            .Needs(isGuarded || content.value == eContentType::NONE, "{} has no row", content.name);
    }
    // Each name is both the key of the lookup and the label of its finding, so it must be spelled
    // as in the table, Patrol_Limite included.
    for (const char* divisor : {"MaxMissionPassExp", "Patrol_Max_Time", "Patrol_Limite", "Energy_Regen"}) {
        Finding(eTableType::ETCTable, divisor).Positive(Constant(divisor), "Value");
    }
}

}  // namespace

void CheckAssumptions() {
    CheckStages();
    CheckUnits();
    CheckKinds();
    CheckWeapons();
    CheckSurvivors();
    CheckShop();
    CheckLobby();
}
