/*
 * Turns raw table values into the numbers and texts that the player reads, and builds the draft of
 * a support mail. Table values are fixed-point, so the kind of a stat or enhancement decides
 * whether one is shown as a count, an attack speed or a percentage. The wording comes from the
 * string table, with the formatted number as its argument.
 */
#include "engine/assets/Settings.h"
#include "engine/host/About.h"
#include "engine/host/Host.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "platform/Codec.h"
#include "player/stats/StatMath.h"
#include "tables/TableEnums.h"
#include "tables/TableManager.h"

namespace {

/// The enhancements whose value is a number of things rather than a percentage.
bool IsCounted(eWeaponEnhanceType type) {
    using enum eWeaponEnhanceType;
    // A type that is missing here, and that `GetConvertEnhanceValue` does not handle by name, is
    // shown as a percentage.
    constexpr eWeaponEnhanceType Counted[] = {
        ARROW_COUNT_01, ARROW_COUNT_02, ATTACK_COUNT_01, ATTACK_COUNT_02,   PIERCE_01,  PIERCE_02,  DEFENCE,
        HP_RECOVER,     START_GOLD,     METTER,          ATTACK_GUN_PIERCE, AUTO_SKILL, WEAPON_LVUP};
    return std::ranges::count(Counted, type) > 0;
}

}  // namespace

int Utility::MRound(int number, int multiple) {
    // Dividing as double keeps the fraction that decides the rounding: 25 to tens is 2.5, then 2,
    // so 20, while 35 is 3.5, then 4, so 40. A multiple of 0 gives 0 instead of a division by
    // zero.
    return multiple == 0 ? 0 : ToInt(std::nearbyint(static_cast<double>(number) / multiple) * multiple);
}

int Utility::ROUNDDOWN(float value, int multiple) {
    const auto step = static_cast<float>(multiple);
    return multiple == 0 ? 0 : RoundToInt(value / step * step);
}

std::string Utility::ConvertToSmartPercentage(int value) {
    // Rounding happens in tenths of a percent, halves away from zero: 1255 becomes 126 and then
    // "12.6". The `g` format drops a trailing zero, so 1000 reads "10", and ten digits are enough
    // for any int without an exponent.
    return fmt::format("{:.10g}", static_cast<double>(std::lround(value / 10.0)) / 10);
}

std::string Utility::ConvertToAttacksASecond(int value) {
    return ConvertMoney::ToDecimalString(AttacksASecond(value), 2);
}

std::string Utility::GetCostumStat(eStatType statType, int value) {
    const TableManager& tables = TableManager::Instance();
    switch (statType) {
        case eStatType::NONE: return tables.GetString("COSTUM_03");
        case eStatType::ATTACK_POWER: return tables.GetString("COSTUM_STAT_01", ConvertToSmartPercentage(value));
        case eStatType::BOX_HP: return tables.GetString("COSTUM_STAT_02", ConvertToSmartPercentage(value));
        case eStatType::ENEGY_RECOVER: return tables.GetString("COSTUM_STAT_03", ConvertToSmartPercentage(value));
    }
    // Reached by a value outside the cases above; the text shows its number instead of failing.
    return fmt::format("unDefined '{}' Error", static_cast<int>(statType));
}

std::string Utility::GetConvertEnhanceValue(std::string_view info, eWeaponEnhanceType type, int value) {
    const TableManager& tables = TableManager::Instance();
    // The sign is dropped, so an enhancement of -1250 reads like one of 1250.
    const int amount = std::abs(value);
    if (type == eWeaponEnhanceType::ADD_ALL_SKILL) return tables.GetString(info);
    // Whole units only, as the integer division drops the rest: 20000 is 2, and so is 25000.
    if (IsCounted(type)) return tables.GetString(info, amount / Value10000);
    if (type == eWeaponEnhanceType::ATTACK_SPEED_01 || type == eWeaponEnhanceType::ATTACK_SPEED_02)
        return tables.GetString(info, ConvertToAttacksASecond(amount));
    return tables.GetString(info, ConvertToSmartPercentage(amount));
}

std::string Utility::CountToString(int cur, int need) {
    return cur < need ? fmt::format("<color=#FF5656>{}</color>/{}", cur, need) : fmt::format("{}/{}", cur, need);
}

bool Utility::HasSupportAddress() {
    return !Settings::Get().Text("support_addresses").empty();
}

void Utility::OpenEmailClient() {
    const TableManager& tables = TableManager::Instance();
    const std::string subject = tables.GetString("BugReport_Title", tables.AppName());
    const std::string body = tables.GetString("BugReport_Desc", About::OperatingSystem(), About::Version());
    // Subject and body are escaped because a space, a line break or an "&" in them would break the
    // link. The addresses go in as they stand, so the setting must already be fit for a mailto
    // link.
    Host::Get().OpenLink(fmt::format("mailto:{}?subject={}&body={}", Settings::Get().Text("support_addresses"),
                                     Codec::EscapeUriData(subject), Codec::EscapeUriData(body)));
}
