#pragma once

#include "ui/lists/UIBaseSlot.h"

class Label;
struct PackageTableData;

/// A package, in the shop or in its own popup. Each package row names the template of its cell.
class UIShop_PackageSlot final : public UIBaseSlot {
public:
    using Rows = std::vector<const PackageTableData*>;

    /// Makes the cell of a row under `parent`. `done` gets null, after an error line, when the template is missing.
    static void Load(const Object& owner, const PackageTableData& row, Node& parent,
                     std::function<void(UIShop_PackageSlot*)> done);
    /// The rows of its group among which the shop's arrows step.
    static Rows Candidates(const PackageTableData& row);
    /// The candidate before `row` for a direction of 0 or less, else the one after, wrapping around.
    static const PackageTableData* Step(const Rows& candidates, const PackageTableData* row, int direction);

    std::function<void(int slotNum, int direction)> OnArrow;

    void Set(const PackageTableData& row, bool checkArrow);
    void Release() override;
    void OnButton(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickArrow(int direction) const;

    Handle<Label> _name, _remaining;
    Handle<Label> _desc;  // optional
    Handle<Node> _soldOut;
    Handle<Node> _btnArrow;  // optional
};
