/*
 * Lends a node's rectangle and the label's fields to a TextBlock, which measures, lays out and
 * draws the text. Block passes on the current text and Style is built anew at each use, so changed
 * fields need no notice. When Fit is set, the label is an arranger too and sizes its node from the
 * measured text.
 */
#include "engine/widgets/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Widgets.h"

namespace {

const RegisterComponent<Label> LabelType("Label");

constexpr float CaretWidth = 0.08f;  // ems
constexpr float SelectionAlpha = 0.3f;

}  // namespace

const TextLayout& Label::CurrentLayout() {
    return Block().Layout(Style(), GetNode().LocalRect().Size());
}

Vec2 Label::PreferredSize(float width) {
    return Block().Measure(Style(), width);
}

void Label::Draw(const DrawView& view) {
    const Affine toScreen = view.toScreen * GetNode().World();
    if (Tint.a * view.alpha <= 0 || toScreen.Determinant() == 0) return;
    // A selection lies under the letters, and the caret over their outline, which would hide it.
    if (ShownCursor == Cursor::Selection) DrawCursor(view.renderer, toScreen, view.alpha);
    const TextPaint paint{Tint, OutlineColor, Weight, Outline, Drop, view.alpha};
    Block().Draw(view.renderer, toScreen, GetNode().LocalRect(), Style(), paint);
    if (ShownCursor == Cursor::Caret) DrawCursor(view.renderer, toScreen, view.alpha);
}

void Label::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Text", _text);
    fields("Size", Size);
    fields("MinSize", MinSize);
    fields("Align", Align);
    fields("Wrap", Wrap);
    fields("LineSpacing", LineSpacing);
    fields("LetterSpacing", LetterSpacing);
    fields("Fit", Fit);
    fields("Tint", Tint);
    fields("OutlineColor", OutlineColor);
    fields("Outline", Outline);
    fields("Drop", Drop);
    fields("Weight", Weight);
}

void Label::OnEnable() {
    // Fit is read here once. A label that gets one later is not registered by that, but still fits
    // itself when Arrange reaches its node.
    if (Fit != ContentFit::None) Widgets::Get().AddArranger(*this);
}

void Label::AfterChildren() {
    if (Fit == ContentFit::None) return;
    // When only the height follows the text, it is measured at the width the node already has,
    // which was settled on the way down the tree. Otherwise the width is itself a result, and none
    // is passed in.
    FitToContent(GetNode(), Fit, PreferredSize(Fit == ContentFit::Height ? GetNode().Size().x : 0));
}

// The way to the block for layout, measuring and drawing alike, so that none of them can work on
// an outdated text.
TextBlock& Label::Block() {
    _block.SetText(_text);
    return _block;
}

TextStyle Label::Style() const {
    return {Size, MinSize, Wrap, FractionsOf(Align), LineSpacing, LetterSpacing};
}

void Label::DrawCursor(Renderer& renderer, const Affine& toScreen, float alpha) {
    const TextLayout& layout = CurrentLayout();
    // The layout's end is measured from the rectangle's lower left corner; the sum is the foot of
    // the caret in local space.
    const Vec2 end = GetNode().LocalRect().min + layout.end;
    if (ShownCursor == Cursor::Caret) {
        // Clear of the last letter's outline, so that it does not read as part of the letter.
        const Vec2 left = end + Vec2(Outline * layout.size, 0);
        // Width and offset scale with the laid out letter size. At size 50 with an outline of 0.1,
        // the caret starts 5 units after the end and is 4 wide and 50 high.
        renderer.FillRect(toScreen, {left, left + Vec2(CaretWidth, 1) * layout.size}, Tint.WithAlpha(alpha));
    } else {
        // Reaches back from the end by the text's width and up by one letter size, so it covers a
        // single line. With an end at x = 100 and an extent of 120, it runs from -20 to 100.
        const Rect text{end - Vec2(layout.extent.x, 0), end + Vec2(0, layout.size)};
        renderer.FillRect(toScreen, text, Tint.WithAlpha(alpha * SelectionAlpha));
    }
}
