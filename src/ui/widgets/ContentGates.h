#pragma once

#include "engine/scene/Node.h"
#include "tables/TableEnums.h"

struct UnlockTableData;

/// False on the title screen, and in tools that show a template without a game.
bool HasPlayerRecord();
/// The first unlock row that guards a content; null when none does.
const UnlockTableData* FindUnlockRow(eContentType content);

/// Hides a content, or covers it with a lock, until the player has reached it. It decides each time it is enabled, so
/// it stands above both nodes. The buttons of the cover say what is missing. A content without a row is open.
class UIUnlock final : public Component {
public:
    void OnClick() const;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Node> _lockObj;  // the cover
    Handle<Node> _hideObj;  // the content
    eContentType _contentType = eContentType::NONE;
    bool _isADS = false;  // the content exists only while ads are shown
};

/// Shows the event's button while an event is running.
class UIBtnEvent final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();

    Handle<Node> _btnEvent;
};
