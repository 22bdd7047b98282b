#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "framework/assets/AssetTypes.h"

class Camera;
class Image;
struct ProductItemTableData;
class UISlot_01;
struct UnlockTableData;
enum class eBuyLimitedType;
enum class eRewardType;
enum class eStatType;
enum class eWeaponEnhanceType;

/// Small operations that every part of the game shares.
class Utility {
public:
    static constexpr float Cal_10000 = 0.0001f;  // one ten-thousandth, the unit of table fractions
    static constexpr float Cal_1000 = 0.001f;
    static constexpr float Cal_100 = 0.01f;
    static constexpr float RadiusOffset = 0.65f;
    static constexpr float RaycastDistance_X = 0.6f;
    static constexpr float RaycastDistance_Y = 1.0f;
    static constexpr float DeleteDistance = 50;
    static constexpr float JumpSpeed = 5;
    static constexpr float Gravity = -9.8f;
    static constexpr int Value10000 = 10000;
    static constexpr int Value1000 = 1000;
    static constexpr int StartLineNum = 0;
    static constexpr int EndLineNum = 4;  // one past the last battle line

    /// World units from the car to just beyond the right edge of the screen. The battle camera writes it.
    static inline float CameraEdge = 0;
    /// The last result of `GetAdjusted`.
    static inline float AspectRatioDifference = 1;

    // Nodes and positions

    /// Puts `target` at its new parent's origin, upright in the world and at scale 1.
    static void SetParent(Node& target, Node* parentTf);
    /// Without `isResetTransform` the target stays where it is in the world.
    static void SetParent(Node& target, Node* parentTf, bool isResetTransform);
    static void SetParent(Node& target, Node* parentTf, Vec2 localPos, Vec2 scale);
    static void SetParent(Node& target, Node* parentTf, Vec2 scale);

    /// The point among the screens that lies over `worldPos + offset` in the battle.
    static Vec2 ConvertWorldToUIPos(Vec3 worldPos, Vec3 offset = {});
    /// The point in the space of the UI node `parentCanvas` that lies over `worldPos` as `mainCam` sees it.
    static Vec2 ConvertToLocalPos(const Camera& mainCam, const Node& parentCanvas, Vec3 worldPos);

    /// An empty node at the top of the scene, as a root for others.
    static Node& CreateRuleObject(std::string_view name);
    static Node* FindRuleObject(std::string_view name);

    // The screen against the reference of 1080 x 1920

    /// How much taller than 9:16 the screen is.
    static float GetAdjusted();
    static float GetAdjustedHeight(float baseValue);
    static float GetAdjustedWidth(float baseValue);
    static float GetAdjustedHeightWidth(float baseValue);
    static float GetAdjustedWidthHeight(float baseSpawnDistance);

    // Icons and shop items

    static void SetAdsIcon(Image& icon);
    /// The card behind an item of `grade`; grade 0 is the plain one.
    static void SetGradeCard(Image& card, int grade);
    /// The icon of a currency-like reward. Any other kind is an error and leaves `icon` as it is.
    static void GetRewardItemInfos(eRewardType type, std::string& icon);
    /// What a shop item shows. Whatever does not apply to the item is left as the caller set it; the atlas `None`
    /// means a loose texture.
    static void TryGetProductItem(const ProductItemTableData& itemTable, int& rewardCount, std::string& icon,
                                  eAtlasType& atlasType, std::string& survivorIconName);
    static void SetItemByProductTableData(UISlot_01& slot, const ProductItemTableData& itemTable);

    // Rules

    /// Whether the player has reached a content. A missing row is locked.
    static bool Unlock(const UnlockTableData* table);
    static bool Unlock(int tid);

    /// 1 when the application is newer than `version`, -1 when it is older, else 0. Throws std::invalid_argument on a
    /// component that is no integer.
    static int CompareNewVersions(std::string_view version);
    /// The same for any two dotted versions.
    static int CompareVersions(std::string_view own, std::string_view other);

    /// Whether online actions may proceed. With `isNoticePopup` a refusal opens a notice that offers a retry, and with
    /// `isPlayingMode` either of its buttons resumes the battle.
    static bool IsConnectNetwork(bool isNoticePopup, bool isPlayingMode = false);

    /// The length of a purchase-limit period; 0 for one that is not counted in days.
    static int TotalSeconds(eBuyLimitedType type);
    static int CalGunNeedGear(int lv);

    /// An index drawn by weight; -1 when nothing has weight.
    static int GetProbability(std::span<const int> probabilities);

    // Numbers and text

    /// The multiple of `multiple` nearest to `number`, halves to even.
    static int MRound(int number, int multiple);
    static int ROUNDDOWN(float value, int multiple);
    /// Hundredths of a percent as a percentage with at most one decimal: 1250 is "12.5".
    static std::string ConvertToSmartPercentage(int value);
    /// An attack speed of the tables as the attacks a second that it adds, with at most two decimals: 5000 is "0.5".
    static std::string ConvertToAttacksASecond(int value);
    static std::string GetCostumStat(eStatType statType, int value);
    static std::string GetConvertEnhanceValue(std::string_view info, eWeaponEnhanceType type, int value);
    /// "3/5", with the first number in red while it falls short.
    static std::string CountToString(int cur, int need);

    /// Whether there is an address to write to: the buttons that open the mail draft show only then.
    static bool HasSupportAddress();
    /// Opens a mail draft to the support addresses.
    static void OpenEmailClient();

    // List cells. T is a `UIBaseSlot`.

    /// A copy of the cell `target` under `parent`.
    template <class T>
    static T& CreateUiSlot(const T& target, Node& parent, int num, std::function<void(int)> clickEvent) {
        Node& node = target.GetNode().Clone(&parent);
        SetParent(node, &parent);
        T& cell = *node.Get<T>();
        cell.Init(num, std::move(clickEvent));
        return cell;
    }

    /// The cell `num` of `list`, active; it is created and appended when the list is too short.
    template <class T>
    static T& CreateUISlots(std::vector<Handle<T>>& list, const T& target, Node& parent, int num,
                            std::function<void(int)> clickEvent) {
        const bool exists = num < std::ssize(list);
        T& cell = exists ? *list[num] : *list.emplace_back(CreateUiSlot(target, parent, num, std::move(clickEvent)));
        cell.SetActive(true);
        return cell;
    }

    // Pools

    /// Fills the pools with `preCount` of each object of the skill `tid`. `load` is told +1 as each creation starts
    /// and -1 as it ends.
    static void LoadSkills(const Object& owner, int tid, int preCount, const std::function<void(int)>& load);
};
