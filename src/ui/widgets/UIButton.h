#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"

class Image;

BOOST_DEFINE_FIXED_ENUM_CLASS(eClickAniType, uint8_t, None, Scale, Move)
BOOST_DEFINE_FIXED_ENUM_CLASS(eBtnSoundType, uint8_t, None, UI_Button, UI_Dim)

/// ACTIVATE_AFTER wakes the button after a wait, SHOW_ADS holds its click back until an ad has paid, and ADS_ICON only
/// shows the icon.
BOOST_DEFINE_ENUM_CLASS(eAdsType, NONE, ACTIVATE_AFTER, SHOW_ADS, ADS_ICON)

/// The game's button: it sounds, bounces, ignores a second tap that comes too soon, and can repeat while it is held.
/// It needs no wiring: a click goes to the nearest `IButtonListener` at or above its node.
class UIButton : public Button {
public:
    static constexpr int LongClickCount_05 = 30;   // repeats before the second speed
    static constexpr int LongClickCount_10 = 100;  // and before the third
    static constexpr float ActivateAfterTime = 2;  // seconds

    std::string Key;             // what it reports; the name of its node when empty
    bool Reports = true;         // off for a button that code listens to through `clicked` alone
    float ClickLockTime = 0.2f;  // real seconds
    bool IgnoreCameraInput = false;

    bool UseLongClick = false;
    float LongClickStart = 0.5f;  // seconds, like the three periods
    float LongClickCallTime = 0.1f;
    float LongClickCallTime_05 = 0.05f;
    float LongClickCallTime_10 = 0.01f;

    eClickAniType AniType = eClickAniType::Scale;
    float AniDuration = 0.1f;  // seconds each way
    float DownScale = 0.9f;
    Vec2 MovePos;
    eBtnSoundType SoundType = eBtnSoundType::UI_Button;

    eAdsType AdsType = eAdsType::NONE;
    Handle<Node> AdsIconObj;  // hidden during the wait of ACTIVATE_AFTER

    Signal<> OnLongClick;
    Signal<> OnClickUp;

    Node& RectTf() const { return GetNode(); }
    bool Active() const { return GetNode().IsActive(); }
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    /// The lock after its last click has run out, and no screen or panel around it is closing.
    bool IsReady() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool IsOnClosingScreen() const;
    void Report() const;
    void Click(const PointerEvent& event);
    void RepeatLongClick(float delay, float period);
    void LongClick();
    void StopLongClick();
    void SetAwake(bool isAwake);
    void Bounce();
    void PlayClickSound() const;

    Handle<Image> _adsIcon;

    double ClickTime = 0;    // the real time before which clicks are ignored
    int LongClickCount = 0;  // repeats of this press
    Vec2 _restScale{1};
    Tween _bounce;
};
