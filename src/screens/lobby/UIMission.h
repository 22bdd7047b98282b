#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "ui/IButtonListener.h"

class Label;
class MissionData;

/// The current daily mission with its progress, in the lobby and in battle. A tap claims it.
class UIMission final : public Component, public IButtonListener {
public:
    /// Shows the mission, and follows its progress until `Release`.
    void Set(const std::shared_ptr<MissionData>& curMission);
    /// Without a mission the widget hides. With `isValueUpdate` only the progress is written.
    void UpdateMission(bool isValueUpdate, const std::shared_ptr<MissionData>& missionData);
    void ResetTexts();
    void Release();

    void OnClick();
    void OnButton(std::string_view) override { OnClick(); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _clearCount, _name, _processValue, _rewardValue;
    Handle<Node> _rewardCashTf, _endCashTf;  // where the crystals fly from, and to
    Handle<Node> _complete;
    Handle<Node> _missionObj;
};
