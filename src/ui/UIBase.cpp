/*
 * Runs the life of a screen or panel: hidden at first, shown with a sound and an opening tween,
 * then closed by a tween that ends in cleanup and hiding. `_playAniTime` and `_uiAniType` are set
 * when a tween starts and cleared by `EndTween`, and the queries about playing and closing rest on
 * them. Button keys come in through `OnButton` and climb from panel to panel until one handles
 * them.
 */
#include "ui/UIBase.h"

#include "engine/host/Display.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Widgets.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/ScrollRect.h"

void UIBase::Init(const OpenData&) {
    GetNode().SetActive(false);
}

void UIBase::RefreshUI(const OpenData&) {
    SetSafeArea();
    if (SoundAppearType != eSoundType::None) GameSoundManager::Instance().Play2D(SoundAppearType);
    GetNode().SetActive(true);
    OnPlay(AnimTarget, true);
}

// Anchors are fractions of the view. In a view of 1000x2000 with a free area from (0, 100) to
// (1000, 1900), they become (0, 0.05) and (1, 0.95).
void UIBase::SetSafeArea() {
    if (!SafeAreaTarget) return;
    const Rect area = Display::SafeArea();
    SafeAreaTarget->SetAnchors(area.min / Display::Size(), area.max / Display::Size());
}

void UIBase::Release() {
    Timers::CancelAll(*this);
}

void UIBase::DeactiveUI(bool isPlayAni) {
    PreDeactive();
    // Without a tween, by request or for want of `AnimTarget`, nothing would call the completion
    // later, so it runs at once.
    if (!isPlayAni || !OnPlay(AnimTarget, false)) OnComplateAni_Disable();
}

void UIBase::OnClickClose() {
    if (!IsPlayingAnim()) DeactiveUI(true);
}

void UIBase::OnClick(std::string_view key) {
    // The search starts at the parent, so that a panel does not find itself and pass the key round
    // for ever.
    const Node* parent = GetNode().Parent();
    if (UIBase* outer = parent ? parent->GetAbove<UIBase>() : nullptr) return outer->OnClick(key);
    Log::Error("Undefined Btn Event : {}", key);
}

void UIBase::OnButton(std::string_view key) {
    key == "Close" ? OnClickClose() : OnClick(key);
}

bool UIBase::Play(Node* anim, bool isFirst, bool isForward) {
    if (!anim) return false;
    Tween::KillAll(*anim);

    // The scale when shut: `Scale` shrinks both axes, `Scale_X` keeps the full height.
    const Vec2 closed = AniType == eUI_AniType::Scale ? Vec2(0) : Vec2(0, 1);
    if (isForward) {
        const float delay = isFirst ? AppearAnimDelay : 0;
        // The wait counts as playing: a delay of 0.2 gives 0.3 seconds. The value is not counted
        // down but stays until `EndTween`.
        _playAniTime = OpenTime + delay;
        _uiAniType = eUIAniType::Forward;
        anim->SetLocalScale(closed);
        Tween::Scale(*anim, Vec2(1), OpenTime).SetEase(Ease::OutBack).SetDelay(delay).OnComplete(*this, [this] {
            OnComplateAni_Enable();
        });
    } else {
        _playAniTime = CloseTime;
        _uiAniType = eUIAniType::Back;
        anim->SetLocalScale(1);
        Tween::Scale(*anim, closed, CloseTime).SetEase(Ease::InBack).OnComplete(*this, [this] {
            OnComplateAni_Disable();
        });
    }
    return true;
}

void UIBase::OnComplateAni_Enable() {
    EndTween();
}

void UIBase::OnComplateAni_Disable() {
    EndTween();
    Release();
    GetNode().SetActive(false);
}

void UIBase::EndTween() {
    // With the time at 0, `OnClickClose` is heeded again. Killing the tweens matters when a screen
    // is closed without a tween while it is still opening.
    _playAniTime = 0;
    _uiAniType = eUIAniType::None;
    if (AnimTarget) Tween::KillAll(*AnimTarget);
}

void UIBase::Resize() {
    GetNode().SetSizeDelta(Vec2());
    GetNode().ResetPlacement();
}

void UIBase::OnMoveToScroll(const Node& selectItem, ScrollView& scrollRect) {
    // The centring needs the current positions of the items, so the layout is brought up to date
    // first.
    Widgets::Get().UpdateLayout();
    ScrollRectEnsureVisible::CenterOnItem(scrollRect, selectItem);
}

void UIBase::Fields(FieldList& fields) {
    fields("AniType", AniType);
    fields.Optional("AnimTarget", AnimTarget);
    fields.Optional("SafeAreaTarget", SafeAreaTarget);
    fields("SoundAppearType", SoundAppearType);
    fields("SoundDeappearType", SoundDeappearType);
    fields("AppearAnimDelay", AppearAnimDelay);
}
