#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BoxObject;
class Camera;
class Collider;

enum class eCameraModeType { None, Follow, Lobby };

/// The camera of a battle scene, and the player's hand in the world. It follows the car at an offset that is fitted to
/// the screen. In the lobby it lets the player drag boxes up and down the column or to the trash; in a battle, tap the
/// roulette. It runs on while the battle is stopped.
class CameraObject final : public Component {
public:
    void Init();
    /// Fits the offsets to the screen, and sets `Utility::CameraEdge`.
    void ResetOffsets();
    /// Jumps to the target, and follows it from then on.
    void SetLobby(Node& targetTf);
    void OnPlayCam();
    /// Stays where it is.
    void Release();
    void OnShake();

    void Fields(FieldList& fields) override;

    Handle<Camera> MainCam;
    Handle<Node> MoveTf;    // the rig that carries the camera
    Vec3 Offset{0, 0, -4};  // from the car in the lobby, at 1080 x 1920
    Vec3 BattleOffset{0, 0, -4};
    float Smoothing = 5;       // the share of the way to its goal that it covers in a second
    Vec2 BoxSwapOffset{1, 1};  // y: how far beyond a box's own height a dragged box displaces it
    Handle<Node> TargetTf;
    Handle<BoxObject> SelectBox;  // being dragged
    Handle<BoxObject> TempBox;    // the outline that keeps its slot
    eCameraModeType ModeType = eCameraModeType::None;

private:
    void OnFrame() override;

    Vec3 Goal(Vec3 offset) const;
    void MoveTo(Vec3 position);
    void Follow(Vec3 offset);

    /// What the pointer is over on a layer, unless a screen covers it.
    Collider* Pick(std::string_view layer) const;
    void FieldObjectClick() const;

    void LobbyTouchUpdate();
    void GrabBox();
    void UpdateSelectBox();
    void DropBox(bool isOnTrash);
    static bool IsUnitOverTargetUI(Vec2 pointerPosition);
    void OnUnitDroppedOnTarget() const;
    /// The pointer, in the plane of the dragged box.
    Vec2 PointerAtBox() const;

    Vec3 _lobbOffset{0};
    Vec3 _battleOffset{0};
    Vec2 SelectObjectOffset;  // from the pointer to the dragged box

    float _ShakeDuration = 0.5f;  // seconds
    float _ShakeStrength = 2;     // world units
    int _ShakeVibrato = 15;       // jolts a second
    float _ShakeRandomness = 90;  // degrees
};
