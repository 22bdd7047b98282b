#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "framework/sound/SoundType.h"
#include "ui/IButtonListener.h"
#include "ui/OpenData.h"

class ScrollView;

/// How a screen opens and closes: by its whole scale, or by its width alone.
BOOST_DEFINE_ENUM_CLASS(eUI_AniType, Scale, Scale_X)

/// Which of the two tweens is running.
enum class eUIAniType { None, Forward, Back };

/// The base of every screen, embedded panel and HUD widget. `Init` runs once and hides it. Each opening runs
/// `RefreshUI`; each close runs `PreDeactive`, the closing tween and `Release`. An override calls its base first.
class UIBase : public Component, public IButtonListener {
public:
    static constexpr float OpenTime = 0.1f;    // seconds
    static constexpr float CloseTime = 0.05f;  // seconds

    eUI_AniType AniType = eUI_AniType::Scale;
    Handle<Node> AnimTarget;      // what the tweens scale; without it there are none
    Handle<Node> SafeAreaTarget;  // fitted to the part of the view that nothing covers
    eSoundType SoundAppearType = eSoundType::None;
    eSoundType SoundDeappearType = eSoundType::None;  // the base does not play it
    float AppearAnimDelay = 0;                        // seconds

    Node& RectTf() const { return GetNode(); }
    /// The length of the running tween in seconds, or 0.
    float PlayAniTime() const { return _playAniTime; }
    eUIAniType UIAniType() const { return _uiAniType; }
    virtual bool IsActive() const { return GetNode().IsActive(); }
    virtual bool IsPlayingAnim() const { return _playAniTime > 0; }
    /// Its buttons take no taps meanwhile.
    virtual bool IsClosing() const { return _uiAniType == eUIAniType::Back; }

    virtual void Init(const OpenData& data);
    /// `data` is empty when a covered screen comes back: it then keeps what it showed.
    virtual void RefreshUI(const OpenData& data);
    virtual void SetSafeArea();
    /// Cancels the timers that it owns. An override also removes its listeners from the event bus.
    virtual void Release();
    virtual void PreDeactive() {}
    virtual void Deactive(bool isPlayAni) { DeactiveUI(isPlayAni); }
    virtual void DeactiveUI(bool isPlayAni);
    /// For the button named "Close", and the back key. Ignored while a tween runs.
    virtual void OnClickClose();
    /// For every other button. The base hands the key to the enclosing panel or screen; without one it is an error.
    virtual void OnClick(std::string_view key);
    /// A scene change is about to destroy it.
    virtual void Destroy() { Release(); }

    /// Starts the opening or the closing tween; false without `anim`. With `isFirst` an opening waits for
    /// `AppearAnimDelay`.
    virtual bool Play(Node* anim, bool isFirst, bool isForward);
    bool OnPlay(Node* anim, bool isForward) { return Play(anim, true, isForward); }
    virtual void OnComplateAni_Enable();
    virtual void OnComplateAni_Disable();

    /// Makes it coincide with the span of its anchors.
    void Resize();
    /// Glides a list until `selectItem` is in its middle.
    void OnMoveToScroll(const Node& selectItem, ScrollView& scrollRect);

    void OnButton(std::string_view key) final;
    void Fields(FieldList& fields) override;

private:
    void EndTween();

    float _playAniTime = 0;
    eUIAniType _uiAniType = eUIAniType::None;
};
