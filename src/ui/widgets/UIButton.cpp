/*
 * Turns pointer events into clicks, held repeats and reports to a listener above. A tap passes the
 * lock and the closing check in `OnPointerClick`, waits for an ad if the button asks for one, and
 * reaches the base button through `Click`. `Report` hangs on the `clicked` signal, so it also runs
 * when other code raises that signal. A hold runs separately, on a named timer that speeds up and
 * ends on release or when the button is disabled.
 */
#include "ui/widgets/UIButton.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "ui/UIBase.h"
#include "ui/widgets/ContentGates.h"

namespace {

const RegisterComponent<UIButton> UIButtonType("UIButton");

constexpr const char* LongClickTimer = "LongClick";

}  // namespace

void UIButton::OnCreate() {
    // `Bounce` measures against this scale, so it has to be taken before anything animates the
    // node.
    _restScale = GetNode().LocalScale();
    clicked.Add(*this, [this] { Report(); });
}

void UIButton::OnEnable() {
    if (AdsType != eAdsType::NONE && _adsIcon && HasPlayerRecord()) Utility::SetAdsIcon(*_adsIcon);
}

void UIButton::OnStart() {
    if (AdsType != eAdsType::ACTIVATE_AFTER) return;
    SetAwake(false);
    Timers::After(*this, "OnActivateAfter", ActivateAfterTime, [this] { SetAwake(true); });
}

void UIButton::OnDisable() {
    StopLongClick();
    // A button that is shown again takes a tap at once, whatever was left of its lock.
    ClickTime = 0;
}

bool UIButton::IsReady() const {
    return Time::Real() >= ClickTime && !IsOnClosingScreen();
}

bool UIButton::IsOnClosingScreen() const {
    // The walk starts at the button's own node and goes up to the root, so one closing panel
    // anywhere above is enough to block it.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const auto* panel = node->Get<UIBase>(); panel && panel->IsClosing()) return true;
    }
    return false;
}

void UIButton::OnPointerDown(const PointerEvent&) {
    if (UseLongClick && Interactable) RepeatLongClick(LongClickStart, LongClickCallTime);
}

void UIButton::OnPointerUp(const PointerEvent&) {
    StopLongClick();
    if (IsOnClosingScreen()) return;
    // A held button gives its bounce and sound on release as well, even when the hold was too
    // short for a repeat.
    if (UseLongClick) {
        Bounce();
        PlayClickSound();
    }
    OnClickUp.Raise();
    if (auto* listener = GetNode().GetAbove<IButtonListener>(); listener && Reports) listener->OnButtonUp();
}

void UIButton::OnPointerClick(const PointerEvent& event) {
    if (!IsReady()) return;
    // The lock is set before the ad is asked for, so a quick second tap cannot ask for another. A
    // tap at 10.0 blocks further ones until 10.2 with the default lock.
    ClickTime = Time::Real() + ClickLockTime;
    PlayClickSound();
    if (AdsType != eAdsType::SHOW_ADS || !Interactable) return Click(event);
    UserDataManager::Instance().OnShowADS(Owned(*this, [this, event] { Click(event); }), GetNode().Name());
}

void UIButton::Click(const PointerEvent& event) {
    Bounce();
    Button::OnPointerClick(event);
}

void UIButton::Report() const {
    auto* listener = GetNode().GetAbove<IButtonListener>();
    // The listener gets a copy of the key, which stays readable even if the listener destroys this
    // button.
    if (listener && Reports) listener->OnButton(std::string(Key.empty() ? GetNode().Name() : Key));
}

void UIButton::RepeatLongClick(float delay, float period) {
    // The old timer has to go first, or a change of speed would leave two repeats running.
    Timers::Cancel(*this, LongClickTimer);
    Timers::Repeat(*this, LongClickTimer, delay, period, [this] { LongClick(); });
}

void UIButton::LongClick() {
    if (IsOnClosingScreen()) return;
    Bounce();
    PlayClickSound();
    // With the default times, the 30th repeat comes about 3.4 seconds into the press (0.5 + 29 ×
    // 0.1) and the 100th just before 7 seconds. The count stops at 100, so each change of speed
    // happens once per press.
    if (LongClickCount < LongClickCount_10) {
        ++LongClickCount;
        if (LongClickCount == LongClickCount_05) RepeatLongClick(0, LongClickCallTime_05);
        if (LongClickCount == LongClickCount_10) RepeatLongClick(0, LongClickCallTime_10);
    }
    OnLongClick.Raise();
}

void UIButton::StopLongClick() {
    // Only the named timer is cancelled; cancelling all of them would also stop the one that wakes
    // an ACTIVATE_AFTER button.
    if (UseLongClick) Timers::Cancel(*this, LongClickTimer);
    LongClickCount = 0;
}

void UIButton::SetAwake(bool isAwake) {
    Interactable = isAwake;
    if (AdsIconObj) AdsIconObj->SetActive(isAwake);
}

void UIButton::Bounce() {
    if (AniType == eClickAniType::None) return;
    Node& node = GetNode();
    // Rewinding before the kill puts the node back where the last bounce began. Without it, quick
    // taps would each start from a half-finished bounce, and the button would shrink or drift.
    _bounce.Rewind();
    _bounce.Kill();
    // A cell that is still popping in would be left at the size it had when it was tapped.
    if (glm::distance(node.LocalScale(), _restScale) > 1e-4f) return;
    _bounce = AniType == eClickAniType::Scale ? Tween::Scale(node, _restScale * DownScale, AniDuration)
                                              : Tween::LocalMove(node, node.LocalPosition() + MovePos, AniDuration);
    // Two loops there and back end at the start: a scale of 1 goes to 0.9 and returns, in 0.2
    // seconds with the defaults.
    _bounce.SetLoops(2, Loop::Yoyo);
}

void UIButton::PlayClickSound() const {
    if (SoundType != eBtnSoundType::None) GameSoundManager::Instance().Play2D(GameSoundManager::Btn_01);
}

void UIButton::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("Key", Key);
    fields("Reports", Reports);
    fields("ClickLockTime", ClickLockTime);
    fields("IgnoreCameraInput", IgnoreCameraInput);
    fields("UseLongClick", UseLongClick);
    fields("LongClickStart", LongClickStart);
    fields("LongClickCallTime", LongClickCallTime);
    fields("LongClickCallTime_05", LongClickCallTime_05);
    fields("LongClickCallTime_10", LongClickCallTime_10);
    fields("AniType", AniType);
    fields("AniDuration", AniDuration);
    fields("DownScale", DownScale);
    fields("MovePos", MovePos);
    fields("SoundType", SoundType);
    fields("AdsType", AdsType);
    fields.Optional("AdsIconObj", AdsIconObj);
    fields.Optional("AdsIcon", _adsIcon);
}
