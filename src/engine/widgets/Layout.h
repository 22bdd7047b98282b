#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Widget.h"

/// Space kept free inside a rectangle. In a template: "all", "sides ends" or "left top right bottom".
struct Margins {
    Vec2 low;   // left and bottom
    Vec2 high;  // right and top
};
bool Parse(std::string_view text, Margins& margins);

/// Places the active children of its node, in their order. Their scale is ignored, so a cell can pop in at its place.
class Layout : public Widget, public Arranger {
public:
    Margins Padding;
    Alignment Align = Alignment::Center;
    ContentFit Fit = ContentFit::None;

    void Affect(SubtreeStyle& style) const override { style.cullsChildren = true; }
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;

    std::vector<Node*> Items() const;
    /// The node's rectangle less the padding.
    Rect Inner() const;
    /// Fits the node to content of this size, and says where in the node that content goes.
    Rect MakeRoom(Vec2 content);
    static void Place(Node& item, Vec2 bottomLeft);
};

/// What rows and columns share.
class LineLayout : public Layout {
public:
    float Spacing = 0;
    bool Stretch = false;  // the children take the row's height or the column's width
    bool Equal = false;    // they share its length equally

    void Fields(FieldList& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void BeforeChildren() override;
    void AfterChildren() override;
    float GrowthOf(const Node& item) const;
    void ShareFreeLength(std::span<Node* const> items) const;

    int _axis;  // 0 is x
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Rows of equal cells, from the top left.
class GridLayout final : public Layout {
public:
    Vec2 CellSize;  // zero: that of the first child, and the children keep their own
    Vec2 Spacing;
    int Columns = 0;             // 0: as many as fit
    bool AlignsLastRow = false;  // a short last row follows `Align` instead of keeping to the columns

    void Fields(FieldList& fields) override;

private:
    void BeforeChildren() override;
    void AfterChildren() override;
};

/// Tells the parent's layout how to treat this node.
class LayoutItem final : public Component {
public:
    bool Ignore = false;
    float Grow = 0;  // in a row or column: its share of the length that the other children leave

    void Fields(FieldList& fields) override;
};
