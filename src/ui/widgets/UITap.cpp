/*
 * Connects the buttons of a row of tabs to one listener and shows which tab is selected. A tap
 * travels from the button through OnTap to the listener with the tab's id, and changes no
 * selection itself. The listener is expected to call SetActiveTaps, which stores the id and has
 * each tab compare it with its own.
 */
#include "ui/widgets/UITap.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "framework/assets/Resource.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIButton.h"

namespace {

const RegisterComponent<UITap> UITapType("UITap");
const RegisterComponent<UITapGroup> UITapGroupType("UITapGroup");

}  // namespace

// The callback is stored before the button is checked, so a tab without a button can still report
// through a direct call of OnTap.
void UITap::Init(std::function<void(int)> onEvent, int id) {
    if (id != UITapGroup::NoTap) TapID = id;
    if (!BtnTap) BtnTap = GetNode().Get<UIButton>();
    OnCallback = std::move(onEvent);
    if (!BtnTap) return Log::Error("the tab {} has no button", GetNode().FullPath());
    BtnTap->Reports = false;
    BtnTap->clicked.Set(*this, [this] { OnTap(); });
}

// Ons and Offs are switched to opposite states, so a tab shows one set or the other.
void UITap::Active(int id) {
    Value = id == TapID;
    SetAllActive(Ons, Value);
    SetAllActive(Offs, !Value);
}

void UITap::SetDecoIcon(std::string_view iconName, eAtlasType atlas) {
    if (DecoIcon) Resource::SetImage(*DecoIcon, atlas, iconName);
}

void UITap::OnTap() const {
    // A copy, since the listener may initialise the tabs again.
    if (const auto callback = OnCallback) callback(TapID);
}

void UITap::Fields(FieldList& fields) {
    fields("TapID", TapID);
    fields.Optional("Ons", Ons);
    fields.Optional("Offs", Offs);
    fields.Optional("BtnTap", BtnTap);
    fields.Optional("DecoIcon", DecoIcon);
}

// With four tabs and the ids {7, 9}, the first two are shown as 7 and 9. The other two are hidden
// and keep their former id and callback. Ids beyond the number of tabs are ignored, and without
// ids the visibility is left alone.
void UITapGroup::Init(const std::function<void(int)>& onTapEvent, const std::vector<int>& tapIDs,
                      int defaultSelectTapID) {
    for (size_t i = 0; i < Chileds.size(); ++i) {
        if (tapIDs.empty()) {
            Chileds[i]->Init(onTapEvent, NoTap);
            continue;
        }
        Chileds[i]->SetActive(i < tapIDs.size());
        if (i < tapIDs.size()) Chileds[i]->Init(onTapEvent, tapIDs[i]);
    }
    if (defaultSelectTapID != NoTap) SetActiveTaps(defaultSelectTapID);
}

void UITapGroup::OnEnable() {
    if (EnableTapID != NoTap) SetActiveTaps(EnableTapID);
}

// An id that no tab has is still stored in CurID, and leaves every tab deselected.
void UITapGroup::SetActiveTaps(int id) {
    CurID = id;
    for (UITap* tap : Chileds) tap->Active(id);
}

UITap* UITapGroup::GetChield(int id) const {
    const auto tap = std::ranges::find(Chileds, id, &UITap::ID);
    return tap != Chileds.end() ? tap->Get() : nullptr;
}

int UITapGroup::GetNextID(bool isRight) const {
    if (Chileds.empty()) return NoTap;
    const auto current = std::ranges::find(Chileds, CurID, &UITap::ID);
    if (current == Chileds.end()) return (isRight ? Chileds.front() : Chileds.back())->ID();
    // A step left is a step of size minus one to the right, which keeps the index from going below
    // zero. With four tabs, left from index 0 gives (0 + 3) % 4 = 3, and right from 3 gives (3 +
    // 1) % 4 = 0.
    const size_t step = isRight ? 1 : Chileds.size() - 1;
    return Chileds[(current - Chileds.begin() + step) % Chileds.size()]->ID();
}

void UITapGroup::Fields(FieldList& fields) {
    fields.Optional("Chileds", Chileds);
    fields("EnableTapID", EnableTapID);
}
