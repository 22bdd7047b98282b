#pragma once

#include "ui/UIMono.h"

class UIButton;
struct TutorialTableData;

/// Shuts off everything but the control or the object that a tutorial step asks for, and points at that.
class UITutorial final : public UIScreen<eUIType::Tutorial> {
public:
    struct UIData : IUIMonoData {
        Handle<Node> Rect;         // the control; or else
        Handle<Node> WorldObject;  // the object of the scene
        const TutorialTableData* Data = nullptr;
    };

    static constexpr float ScrollTime = 0.2f;      // seconds
    static constexpr float ObjectFrameSize = 200;  // canvas units

    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override { return false; }

    /// Presses the target's button and ends the step. Acts once for each step.
    void OnClick();
    void OnClick(std::string_view) override { OnClick(); }
    /// A drag ends a step that points at an object.
    void OnClickDrag();

    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override { FrameControl(); }

    void Begin(const UIData& step);
    void FrameControl();
    void ShowPointer();

    Handle<Node> _imgTouch_01, _imgTouch_02, _imgTouch_03;
    Handle<Node> _moveRect;

    const TutorialTableData* _tableData = nullptr;  // null once the step has been answered
    Handle<Node> _targetRectTf;
    Handle<UIButton> _targetButton;
};
