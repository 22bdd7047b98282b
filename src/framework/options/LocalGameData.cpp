/*
 * Builds the game's constants from the settings on top of the defaults in the header.
 * `FromSettings` opens a `Section` on the JSON object, and each `Read` takes one member out of it
 * and converts it into the matching field. What is still in a section when it goes out of scope
 * was asked for by no `Read`, so its destructor reports it. A new constant therefore needs both a
 * field and a `Read` line here.
 */
#include "framework/options/LocalGameData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "engine/time/Tween.h"
#include "framework/utility/Utility.h"

namespace {

using Json = nlohmann::json;

// Like the other overloads, it leaves `value` untouched when the JSON has the wrong type, so the
// default survives. Whole numbers are accepted too: 8 is read as 8.0.
bool Convert(const Json& json, float& value) {
    if (json.is_number()) value = json.get<float>();
    return json.is_number();
}

bool Convert(const Json& json, int& value) {
    // A number written with a decimal point, such as 3.0, is not an integer to the JSON library
    // and is refused.
    if (json.is_number_integer()) value = ToInt(json.get<double>());
    return json.is_number_integer();
}

bool Convert(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

// The text must match the name of an enum member; numbers are refused.
template <DescribedEnum E>
bool Convert(const Json& json, E& value) {
    const auto member = EnumFromName<E>(json.is_string() ? json.get<std::string>() : "");
    if (member) value = *member;
    return member.has_value();
}

template <class T>
bool Convert(const Json& json, std::vector<T>& values) {
    // An empty array counts as invalid. This keeps `UseLangs` from becoming empty, and the
    // language options rely on it having a first entry.
    if (!json.is_array() || json.empty()) return false;
    // Items are collected aside, so one bad element rejects the whole array: ["English", 5] leaves
    // the default list as it was, not half replaced.
    std::vector<T> items;
    for (const Json& item : json) {
        if (!Convert(item, items.emplace_back())) return false;
    }
    values = std::move(items);
    return true;
}

/// An object of the settings whose members are taken one by one. Those left over at the end are reported.
class Section {
public:
    Section(std::string_view name, const Json& json) : _members(json.is_object() ? json : Json::object()) {
        // Null is accepted silently, because that is what `Open` passes on for a member that is
        // absent. The section is then empty and its reads keep the defaults.
        if (!json.is_object() && !json.is_null()) Settings::Get().Report(name, "expected an object");
    }
    ~Section() {
        // A misspelt "CarMoveSped", for example, is reported here, while `CarMoveSpeed` keeps its
        // default of 1.
        for (const auto& member : _members.items()) Settings::Get().Report(member.key(), "no such constant");
    }

    template <class T>
    void Read(const char* name, T& value) {
        // An absent member is no error. A mistyped one is taken out before it is converted, so it
        // is reported once here and not again by the destructor.
        if (_members.contains(name) && !Convert(Take(name), value)) Settings::Get().Report(name, "not a valid value");
    }
    // The braces build the section directly in the caller's variable. No temporary is destroyed on
    // the way, which would report its members too early.
    Section Open(const char* name) { return {name, Take(name)}; }

private:
    Json Take(const char* name) {
        // For a missing name `[]` inserts a null member, which the erase below takes out again.
        Json member = std::move(_members[name]);
        _members.erase(name);
        return member;
    }

    Json _members;
};

}  // namespace

// Until `Publish` is called, this holds the defaults from the header.
LocalGameData LocalGameData::_value;

void MyTweenData::DestroyTargetTween(Node& target) const {
    Tween tween = Tween::Scale(target, Vec2(EndValue), Duration).SetDelay(Delay).SetEase(Ease);
    // A `Loop` of 0 or 1 plays a single pass. The leading `::` is needed because the member `Loop`
    // hides the enum of that name.
    if (Loop > 1) tween.SetLoops(Loop, ::Loop::Yoyo);
}

LocalGameData LocalGameData::FromSettings() {
    LocalGameData data;
    Section game("game", Settings::Get().Json("game"));
    game.Read("CarMoveSpeed", data.CarMoveSpeed);
    game.Read("BarrackProjectileAddY", data.BarrackProjectileAddY);
    game.Read("StopDistance", data.StopDistance);
    game.Read("BossStopDistance", data.BossStopDistance);
    game.Read("LineY_00", data.LineY_00);
    game.Read("LineY_01", data.LineY_01);
    game.Read("LineY_02", data.LineY_02);
    game.Read("LineY_03", data.LineY_03);
    game.Read("BoxWeaponSearchOffset", data.BoxWeaponSearchOffset);
    game.Read("WeaponDamageOffset_01", data.WeaponDamageOffset_01);
    game.Read("StartFrictionM", data.StartFrictionM);
    game.Read("BaseSoundVolume", data.BaseSoundVolume);
    game.Read("PlayerAppearY", data.PlayerAppearY);
    game.Read("PlayerMoveBack_01", data.PlayerMoveBack_01);
    game.Read("PlayerMoveBackDuration_01", data.PlayerMoveBackDuration_01);
    game.Read("PlayerMoveBack_02", data.PlayerMoveBack_02);
    game.Read("PlayerMoveBackDuration_02", data.PlayerMoveBackDuration_02);
    game.Read("PlayerMoveBackDuration_03", data.PlayerMoveBackDuration_03);
    game.Read("MinGunRotationZ", data.MinGunRotationZ);
    game.Read("MaxGunRotationZ", data.MaxGunRotationZ);
    game.Read("FlightZombieHeght_01", data.FlightZombieHeght_01);
    game.Read("FlightZombieHeght_02", data.FlightZombieHeght_02);
    game.Read("DefaultGearValue", data.DefaultGearValue);
    game.Read("MaxLongAttackCount", data.MaxLongAttackCount);
    game.Read("MaxLongAttackCount_2", data.MaxLongAttackCount_2);
    game.Read("MaxFlightCount", data.MaxFlightCount);
    game.Read("TestStartWave", data.TestStartWave);
    game.Read("TestStartGold", data.TestStartGold);
    game.Read("TestStartStage", data.TestStartStage);
    game.Read("TestStartBossStage", data.TestStartBossStage);
    game.Read("PlayerHP", data.PlayerHP);
    game.Read("EnergyValueADS", data.EnergyValueADS);
    game.Read("CheetAdsGold", data.CheetAdsGold);
    game.Read("DefaultBossCardValue", data.DefaultBossCardValue);
    game.Read("DefaultBossGearValue", data.DefaultBossGearValue);
    game.Read("SubBossGearValue", data.SubBossGearValue);
    game.Read("DefaultBossKey", data.DefaultBossKey);
    game.Read("MaxWeaponsForGearValue", data.MaxWeaponsForGearValue);
    game.Read("StageRewardBarrackNumber", data.StageRewardBarrackNumber);

    // Opening the nested object takes it out of `game`, so it is not left over there, and its own
    // unknown members are reported by `tween`.
    Section tween = game.Open("DestroyTargetTweenData");
    tween.Read("EndValue", data.DestroyTargetTweenData.EndValue);
    tween.Read("Duration", data.DestroyTargetTweenData.Duration);
    tween.Read("Delay", data.DestroyTargetTweenData.Delay);
    tween.Read("Loop", data.DestroyTargetTweenData.Loop);
    tween.Read("Ease", data.DestroyTargetTweenData.Ease);

    game.Read("UseLangs", data.UseLangs);
    game.Read("UseLangNames", data.UseLangNames);
    // The two lists are read independently, yet are used with one common index. With three
    // languages and only the two default names, the third name becomes empty; surplus names are
    // cut off.
    if (data.UseLangNames.size() != data.UseLangs.size()) {
        Settings::Get().Report("UseLangNames", "expected one name for each of UseLangs");
        data.UseLangNames.resize(data.UseLangs.size());
    }
    return data;
}

float LocalGameData::PlayerMoveBack_03() const {
    return -Utility::CameraEdge;
}
