#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Paintable.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Arranger.h"

/// Text in its node's rectangle, on a canvas or in the world. It wraps, and shrinks until it fits; a side of the
/// rectangle that is 0 sets no limit. `<color=#rrggbb>` and `</color>` colour a part. Setting the text that it already
/// shows costs a comparison, and a change of the font list needs no call.
class Label : public Drawable, public Arranger, public Paintable {
public:
    /// What a text field has its label show.
    enum class Cursor { None, Caret, Selection };

    float Size = 40;     // of an em, in the node's units
    float MinSize = 26;  // it shrinks no further
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1.2f;  // ems
    float LetterSpacing = 0;   // ems
    ContentFit Fit = ContentFit::None;

    Color Tint;
    Color OutlineColor{0.169f, 0.086f, 0.2f};
    float Outline = 0.115f;  // ems; 0 for none
    float Drop = 0.04f;      // ems by which the outline is moved down
    float Weight = 0;        // ems by which the letters are thickened
    Cursor ShownCursor = Cursor::None;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    /// Off, colour tags are shown as they are written.
    void SetReadsTags(bool readsTags) { _block.SetReadsTags(readsTags); }

    /// The text as it is set now: its size after shrinking, its extent, its lines.
    const TextLayout& CurrentLayout();
    /// Even at its least size the text leaves the rectangle, or has a word cut in two.
    bool Overflows() { return CurrentLayout().overflows; }
    /// What the text needs at its full size, wrapped to `width` unless that is 0.
    Vec2 PreferredSize(float width = 0);

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;

private:
    Color PaintColor() const override { return Tint; }
    void SetPaintColor(Color color) override { Tint = color; }
    void AfterChildren() override;
    TextBlock& Block();
    TextStyle Style() const;
    void DrawCursor(Renderer& renderer, const Affine& toScreen, float alpha);

    std::string _text;
    TextBlock _block;
};
