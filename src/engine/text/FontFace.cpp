/*
 * Finds a font file through fontconfig, then opens it twice: in FreeType for coverage and
 * outlines, and in HarfBuzz for shaping. Glyph indices pass from Shape to Rasterise, which works
 * because both libraries read the same face of the same file. Shape reports lengths in ems, while
 * Rasterise works in pixels at a size given by the caller. The FreeType face has a single glyph
 * slot, which each load overwrites, so results are copied out before the next one.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <optional>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <unicode/uchar.h>

namespace {

constexpr float Emboldening = 0.03f;  // ems added to a stroke

// Makes a deleter type out of a C library's free function, so that a unique_ptr can own the
// resource without storing a function pointer.
template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Held = std::unique_ptr<T, FreeWith<Free>>;

struct FontFile {
    std::string path;
    int faceIndex = 0;
    FcBool embolden = FcFalse;
    Held<FcCharSet, FcCharSetDestroy> allowed = nullptr;  // null: whatever it has
};

// A font may carry several family names, for instance in different languages, so all are compared,
// ignoring case.
bool HasFamily(FcPattern* font, const FcChar8* wanted) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(family, wanted) == 0) return true;
    }
    return false;
}

std::optional<FontFile> Locate(const std::string& name) {
    // Anything with a slash is taken as a path, with face 0, no thickening and no limit on
    // characters.
    if (name.find('/') != std::string::npos) return FontFile{name};

    const Held<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    FcChar8* family = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
    FontFile file;
    if (FcCharSet* allowed = nullptr; FcPatternGetCharSet(pattern.get(), FC_CHARSET, 0, &allowed) == FcResultMatch) {
        // The pattern owns the set it hands out, so a reference is taken before the entry is
        // deleted. It is deleted so that the limit does not influence which font matches.
        file.allowed.reset(FcCharSetCopy(allowed));
        FcPatternDel(pattern.get(), FC_CHARSET);
    }
    FcPatternGetBool(pattern.get(), FC_EMBOLDEN, 0, &file.embolden);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Held<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* path = nullptr;
    // FcFontMatch returns the nearest font even when the family is missing, so the family asked
    // for is checked against the result. `family` points into `pattern`, which must still be alive
    // here.
    if (!match || !HasFamily(match.get(), family)) return std::nullopt;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

}  // namespace

// Members are destroyed in reverse order, so the face is released before the library that it
// belongs to.
struct FontFace::Handles {
    Held<FT_LibraryRec_, FT_Done_FreeType> library;
    Held<FT_FaceRec, FT_Done_Face> face;
    Held<hb_font_t, hb_font_destroy> shaper;
    Held<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    Held<FcCharSet, FcCharSetDestroy> allowed;
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& name) {
    std::optional<FontFile> file = Locate(name);
    FT_Library library = nullptr;
    if (!file || FT_Init_FreeType(&library) != 0) return nullptr;
    auto handles = std::make_unique<Handles>();
    // Owned from here on, so that the early returns below release it.
    handles->library.reset(library);
    handles->allowed = std::move(file->allowed);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file->path.c_str(), file->faceIndex, &face) != 0) return nullptr;
    handles->face.reset(face);
    // Bitmap-only fonts are refused, since coverage tests and thickening work on outlines.
    if (!FT_IS_SCALABLE(face)) return nullptr;

    const Held<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
    const Held<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file->faceIndex));
    // The font keeps its own references to the face and the blob, so the local holders may let go.
    // Its scale is left at the default, font units, which Shape relies on when it converts to ems.
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles), file->embolden ? Emboldening : 0));
}

FontFace::FontFace(std::unique_ptr<Handles> handles, float thickening)
    : _handles(std::move(handles)), _thickening(thickening) {
    FT_Face face = _handles->face.get();
    if (Has(U'H') && FT_Load_Char(face, U'H', FT_LOAD_NO_SCALE) == 0) {
        // How far the H reaches below the baseline: a height of 700 and a bearing of 600 in an em
        // of 1000 give 0.1. It stays 0 when the H is missing or excluded by the charset.
        _rise = float(face->glyph->metrics.height - face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) {
    // The entry starts as false, so each early or failed exit below leaves a remembered "no".
    const auto [entry, isNew] = _coverage.try_emplace(character, false);
    if (!isNew) return entry->second;
    if (_handles->allowed && !FcCharSetHasChar(_handles->allowed.get(), character)) return false;

    FT_Face face = _handles->face.get();
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
        // An empty outline is right for white space, but for any other character it means that the
        // face cannot draw it.
        entry->second = face->glyph->outline.n_contours > 0 || u_isUWhiteSpace(static_cast<UChar32>(character));
    }
    return entry->second;
}

void FontFace::Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed along with the range, so that HarfBuzz sees the context on both
    // sides and numbers clusters by byte offsets in `text`, not from `begin`.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the locale, and with it the glyph variants.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script. Clearing the buffer reset all three
    // properties, so they are set for each run.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float toEms = 1.0f / _handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * toEms + Vec2(0, _rise);
        const float advance = float(positions[i].x_advance) * toEms;
        // Thickened glyphs get half the added stroke as extra room: 0.6 becomes 0.615. Marks with
        // no advance keep it at zero, so that they stay on their base.
        glyphs.push_back(
            {this, infos[i].codepoint, infos[i].cluster, offset, advance > 0 ? advance + _thickening / 2 : advance});
    }
}

GlyphBitmap FontFace::Rasterise(std::uint32_t index, int pixelsPerEm, int margin) {
    FT_Face face = _handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Outline units are 64ths of a pixel: 0.03 ems at 112 pixels per em is a strength of 215.
    FT_Outline_Embolden(&face->glyph->outline, RoundToInt(_thickening * float(pixelsPerEm) * 64));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    if (width == 0 || height == 0) return {};

    GreyImage coverage{width + 2 * margin, height + 2 * margin, {}};
    coverage.pixels.resize(coverage.width * coverage.height);
    for (int y = 0; y < height; ++y) {
        // Copied row by row, because FreeType's rows may be padded to a pitch other than the
        // width.
        std::copy_n(source.buffer + y * source.pitch, width, &coverage.pixels[(y + margin) * coverage.width + margin]);
    }
    // The margin moves the corner left and, with y up, upwards.
    return {std::move(coverage), face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin};
}
