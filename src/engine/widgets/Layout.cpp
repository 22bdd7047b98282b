/*
 * Lines up a node's children in a row, a column or a grid. BeforeChildren hands sizes down;
 * AfterChildren then reads the children's sizes, totals them, fits the node through MakeRoom and
 * positions each child through Place. Both steps take their children from Items, so they agree on
 * who takes part. Y points up, so columns and grid rows count down from the top edge.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Widgets.h"

namespace {

const RegisterComponent<RowLayout> RowLayoutType("RowLayout");
const RegisterComponent<ColumnLayout> ColumnLayoutType("ColumnLayout");
const RegisterComponent<GridLayout> GridLayoutType("GridLayout");
const RegisterComponent<LayoutItem> LayoutItemType("LayoutItem");

}  // namespace

// Four numbers come as left, top, right, bottom, so "1 2 3 4" gives low (1, 4) and high (3, 2). If
// neither form parses, the margins stay as they were.
bool Parse(std::string_view text, Margins& margins) {
    if (Vec2 both; Parse(text, both)) {
        margins = {both, both};
        return true;
    }
    Vec4 sides;
    if (!Parse(text, sides)) return false;
    margins = {{sides.x, sides.w}, {sides.z, sides.y}};
    return true;
}

void Layout::Fields(FieldList& fields) {
    fields("Padding", Padding);
    fields("Align", Align);
    fields("Fit", Fit);
}

void Layout::OnEnable() {
    // Needed at every enabling, because UpdateLayout drops arrangers that are not live. Adding one
    // twice does no harm.
    Widgets::Get().AddArranger(*this);
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    items.reserve(GetNode().Children().size());
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        const LayoutItem* item = child->Get<LayoutItem>();
        if (!item || !item->Ignore) items.push_back(child.get());
    }
    return items;
}

Rect Layout::Inner() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + Padding.low, rect.max - Padding.high};
}

Rect Layout::MakeRoom(Vec2 content) {
    FitToContent(GetNode(), Fit, content + Padding.low + Padding.high);
    // Read after the fit, which may have resized the node. What is left over is split by the
    // alignment: at a fraction of 0.5, content of 200 in a room of 300 starts 50 in.
    const Rect inner = Inner();
    const Vec2 corner = inner.min + (inner.Size() - content) * FractionsOf(Align);
    return {corner, corner + content};
}

void Layout::Place(Node& item, Vec2 bottomLeft) {
    // A local position is the pivot's offset from the anchor point. With the left edge wanted at
    // 10, a width of 100, a pivot of 0.5 and the anchor point at 30, x becomes 10 + 50 - 30 = 30.
    item.SetLocalPosition(bottomLeft + item.Pivot() * item.Size() - item.AnchorPoint());
}

void LineLayout::Fields(FieldList& fields) {
    Layout::Fields(fields);
    fields("Spacing", Spacing);
    fields("Stretch", Stretch);
    fields("Equal", Equal);
}

void LineLayout::BeforeChildren() {
    if (!Stretch) return;
    const int across = 1 - _axis;
    for (Node* item : Items()) SetLength(*item, across, Inner().Size()[across]);
}

void LineLayout::AfterChildren() {
    const std::vector<Node*> items = Items();
    // Has to come first, since the totals below are taken from the lengths it sets.
    ShareFreeLength(items);

    const int across = 1 - _axis;
    Vec2 content;
    for (const Node* item : items) {
        content[_axis] += item->Size()[_axis] + (item == items.front() ? 0 : Spacing);
        content[across] = std::max(content[across], item->Size()[across]);
    }
    const Rect room = MakeRoom(content);

    float used = 0;
    for (Node* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = room.min + (content - size) * FractionsOf(Align);
        // Replaces the aligned value along the line. In a column whose room ends at 300, a first
        // item 50 high gets its bottom at 250.
        corner[_axis] = _axis == 0 ? room.min.x + used : room.max.y - used - size.y;
        Place(*item, corner);
        used += size[_axis] + Spacing;
    }
}

float LineLayout::GrowthOf(const Node& item) const {
    const LayoutItem* settings = item.Get<LayoutItem>();
    return settings && settings->Grow > 0 ? settings->Grow : Equal ? 1 : 0;
}

void LineLayout::ShareFreeLength(std::span<Node* const> items) const {
    // One spacing extra, because the loop takes one off per item although n items have n - 1 gaps.
    // Length 320, spacing 10, a fixed item of 100 and growths of 1 and 3 leave 330 - 110 - 10 - 10
    // = 200, shared as 50 and 150.
    float free = Inner().Size()[_axis] + Spacing;
    float shares = 0;
    for (const Node* item : items) {
        const float growth = GrowthOf(*item);
        free -= Spacing + (growth > 0 ? 0 : item->Size()[_axis]);
        shares += growth;
    }
    // Nothing grows, or there are no items; this also keeps the division below from zero.
    if (shares == 0) return;
    for (Node* item : items) {
        const Vec2 before = item->Size();
        if (const float growth = GrowthOf(*item); growth > 0)
            SetLength(*item, _axis, std::max(free, 0.0f) * growth / shares);
        if (item->Size() != before) Arrange(*item);
    }
}

void GridLayout::Fields(FieldList& fields) {
    Layout::Fields(fields);
    fields("CellSize", CellSize);
    fields("Spacing", Spacing);
    fields("Columns", Columns);
    fields("AlignsLastRow", AlignsLastRow);
}

void GridLayout::BeforeChildren() {
    if (CellSize == Vec2()) return;
    for (Node* item : Items()) FitToContent(*item, ContentFit::Both, CellSize);
}

void GridLayout::AfterChildren() {
    const std::vector<Node*> items = Items();
    if (items.empty()) {
        // An empty grid still fits its node, to the padding alone.
        MakeRoom({});
        return;
    }
    const int count = static_cast<int>(items.size());
    const Vec2 cell = CellSize != Vec2() ? CellSize : items.front()->Size();
    const Vec2 step = cell + Spacing;
    // The added spacing makes n cells exactly n steps long, and 0.01 absorbs rounding: 320 with
    // cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns.
    const int fitting = FloorToInt((Inner().Size().x + Spacing.x + 0.01f) / step.x);
    int columns = std::max(Columns > 0 ? Columns : fitting, 1);
    if (AlignsLastRow) columns = std::min(columns, count);
    const int rows = (count - 1) / columns + 1;
    const Rect room = MakeRoom(step * Vec2(columns, rows) - Spacing);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Cells lacking in the last row: 7 items in 3 columns need 3 rows and lack 2, so at a
        // fraction of 0.5 the last item moves one column in.
        const int missing = AlignsLastRow && row == rows - 1 ? rows * columns - count : 0;
        const float column = float(i % columns) + float(missing) * FractionsOf(Align).x;
        const Vec2 corner(room.min.x + column * step.x, room.max.y - float(row) * step.y - cell.y);
        Place(*items[i], corner + (cell - items[i]->Size()) * 0.5f);
    }
}

void LayoutItem::Fields(FieldList& fields) {
    fields("Ignore", Ignore);
    fields("Grow", Grow);
}
