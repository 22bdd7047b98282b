#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/text/GlyphAtlas.h"

class FontFace;

/// The one font of the program: an ordered list of faces that fill each other's gaps, and the atlas of their glyphs.
/// Faces are opened when text is first measured and glyphs rasterised when first drawn; neither needs a GL context.
class Fonts : public Service<Fonts> {
public:
    /// Starts with the settings' default list.
    Fonts();
    ~Fonts();

    /// The list that the settings hold for a language ("Japanese") under "fonts", or else the one named "default".
    static std::vector<std::string> ListFor(std::string_view language);

    /// Replaces the list; see `FontFace::Open` for the names. Every label is set again when it is next used.
    /// A font that is not installed is logged and skipped.
    void SetFallbacks(std::vector<std::string> names);
    const std::vector<std::string>& Fallbacks() const { return _names; }
    std::span<FontFace* const> Faces();
    /// Changes whenever the list does.
    int Revision() const { return _revision; }

    /// Whether some face of the list can draw the character.
    bool HasGlyph(char32_t character);
    /// Queues the glyphs of a UTF-8 text for the atlas, so that they are likely to be there when they are first shown.
    void AddCharacters(std::string_view text);
    /// Rasterises one queued glyph, which takes about a millisecond. The engine calls it for each frame that it draws.
    void RasteriseQueued();

    GlyphAtlas& Atlas() { return _atlas; }

private:
    std::vector<std::string> _names;
    std::vector<FontFace*> _faces;
    bool _areFacesOpen = false;
    int _revision = 0;
    std::map<std::string, std::unique_ptr<FontFace>> _opened;  // kept for the run, since the atlas names them
    std::set<std::pair<std::uint32_t, FontFace*>> _queued;
    GlyphAtlas _atlas;
};
