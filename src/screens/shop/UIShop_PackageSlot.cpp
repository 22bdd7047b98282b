/*
 * Makes and fills the cell of a package. Load fetches the template the row names, clones it under
 * the parent and passes the cell to a callback; Set then fills it, and starts a countdown if the
 * package is sold out for a period that still runs. Candidates and Step work out where an arrow
 * leads, but the cell itself only reports the click through OnArrow.
 */
#include "screens/shop/UIShop_PackageSlot.h"

#include "engine/assets/Template.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/ShopRecords.h"
#include "screens/shop/ShopCountdown.h"
#include "tables/rows/ShopTables.h"

namespace {

const RegisterComponent<UIShop_PackageSlot> UIShop_PackageSlotType("UIShop_PackageSlot");

}  // namespace

void UIShop_PackageSlot::Load(const Object& owner, const PackageTableData& row, Node& parent,
                              std::function<void(UIShop_PackageSlot*)> done) {
    // The row and the parent are held by reference, so both must live until the template arrives.
    const auto arrive = [&row, &parent, done = std::move(done)](const TemplatePtr& loaded) {
        const auto* model = loaded ? loaded->Root().Get<UIShop_PackageSlot>() : nullptr;
        if (!model) {
            Log::Error("Package {} has no cell template \"{}\"", row.ID, row.Prefab_Path);
            return done(nullptr);
        }
        UIShop_PackageSlot& cell = Utility::CreateUiSlot(*model, parent, 0, {});
        // The shop compares this name with a row's Prefab_Path to find a cell it can reuse.
        cell.ResetPrefabName(row.Prefab_Path);
        done(&cell);
    };
    Resource::AsyncLoadCommon(owner, "UI/Bundles/Prefabs/Shops/" + row.Prefab_Path + ".prefab", arrive);
}

UIShop_PackageSlot::Rows UIShop_PackageSlot::Candidates(const PackageTableData& row) {
    return RowsWhere<PackageTableData>([&](const PackageTableData& other) {
        if (other.AppearType != row.AppearType || other.GroupID != row.GroupID) return false;
        const auto record = UserDataManager::Instance().GetBuyProductData(other.ID);
        // A once-only row qualifies while nothing is bought, even without a record. Any other
        // needs a record below its limit: with Limits 3, a BuyCount of 2 is in and 3 is out.
        return (other.IsOnceBuy && (!record || record->BuyCount == 0)) || (record && record->BuyCount < other.Limits);
    });
}

const PackageTableData* UIShop_PackageSlot::Step(const Rows& candidates, const PackageTableData* row, int direction) {
    if (candidates.size() <= 1) return row;
    const auto at = std::ranges::find(candidates, row);
    // The row may have dropped out of the candidates, and then find gives end(). Going back, both
    // that and the first place lead to the last candidate.
    if (direction <= 0) return at == candidates.begin() || at == candidates.end() ? candidates.back() : *(at - 1);
    // Covers the last place and a missing row alike: from C in A, B, C the step leads to A. The
    // early return leaves at least two candidates, so end() - 1 exists.
    return at >= candidates.end() - 1 ? candidates.front() : *(at + 1);
}

void UIShop_PackageSlot::Set(const PackageTableData& row, bool checkArrow) {
    if (_btnArrow) _btnArrow->SetActive(checkArrow && row.GroupID > 0 && Candidates(row).size() > 1);
    _name->SetText(TableManager::Instance().GetString(row.Name));
    if (_desc) _desc->SetText(TableManager::Instance().GetString(row.Info));
    // A reused cell may still be counting down for its former row, and that timer would fill it
    // with the wrong package.
    Timers::CancelAll(*this);
    _remaining->SetText("");

    const auto record = UserDataManager::Instance().GetBuyProductData(row.ID);
    const bool isSoldOut = record && record->BuyCount == row.Limits;
    _soldOut->SetActive(isSoldOut);
    const int period = Utility::TotalSeconds(row.BuyType);
    // A period that has passed has no countdown: the package stays sold out until the daily reset renews it.
    if (!isSoldOut || period <= 0 || record->AddSec(period) <= ServerTime::UtcNow()) return;
    // Only a sold-out package gets this far, so there is a record. The callback keeps a reference
    // to the row, which must outlive the timer.
    InvokeUpdateTimes(*this, *_remaining, record->AddSec(period), [this, &row, checkArrow] { Set(row, checkArrow); });
}

void UIShop_PackageSlot::Release() {
    Timers::CancelAll(*this);
}

// Any key other than the two arrows counts as a click on the package.
void UIShop_PackageSlot::OnButton(std::string_view key) {
    key == "Left" || key == "Right" ? OnClickArrow(key == "Left" ? -1 : 1) : OnClick();
}

void UIShop_PackageSlot::OnClickArrow(int direction) const {
    // A copy, since the listener fills this cell again and so replaces itself.
    if (const auto call = OnArrow) call(SlotNum, direction);
}

void UIShop_PackageSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Name", _name);
    fields("Remaining", _remaining);
    fields.Optional("Desc", _desc);
    fields("SoldOut", _soldOut);
    fields.Optional("BtnArrow", _btnArrow);
}
