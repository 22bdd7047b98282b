/*
 * Turns UTF-8 text into glyphs in three passes. Tags are first stripped into colour spans, then
 * each remaining character is decoded and given a face, and last the text is cut into runs that
 * share a face and at most one script of letters, each shaped in turn. Spans and clusters are byte
 * offsets into the stripped text, so its bytes must keep their places once the tags are out.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <optional>

#include <unicode/uscript.h>

#include "engine/base/Parse.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Reads an opening tag off the front of `text`.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(OpeningTag)) return std::nullopt;
    const std::size_t end = text.find('>', OpeningTag.size());
    Color color;
    if (end == text.npos || !Parse(text.substr(OpeningTag.size(), end - OpeningTag.size()), color)) return std::nullopt;
    text.remove_prefix(end + 1);
    return color;
}

void ReadTags(std::string_view source, ShapedText& shaped) {
    std::vector<std::size_t> open;
    while (!source.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(source)) {
            open.push_back(shaped.colors.size());
            // The end stays at npos unless a closing tag sets it, so an unclosed tag colours the
            // rest of the text.
            shaped.colors.push_back({shaped.text.size(), std::string::npos, *color});
        } else if (!open.empty() && source.starts_with(ClosingTag)) {
            shaped.colors[open.back()].end = shaped.text.size();
            open.pop_back();
            source.remove_prefix(ClosingTag.size());
        } else {
            // A malformed opening tag, or a closing tag with nothing open, lands here and stays as
            // text. Single bytes will do, as '<' never occurs inside a multi-byte UTF-8 sequence.
            shaped.text += source.front();
            source.remove_prefix(1);
        }
    }
}

struct Character {
    char32_t code;
    std::size_t offset;
    UScriptCode script;
    FontFace* face = nullptr;

    // ICU numbers the common and inherited scripts 0 and 1, below the real ones.
    bool IsLetter() const { return script > USCRIPT_INHERITED; }
};

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        const char32_t code = Utf8::Next(text, next);
        UErrorCode status = U_ZERO_ERROR;
        characters.push_back({code, offset, uscript_getScript(static_cast<UChar32>(code), &status)});
    }
    return characters;
}

FontFace* FaceFor(char32_t code, std::span<FontFace* const> faces) {
    const auto found = std::ranges::find_if(faces, [code](FontFace* face) { return face->Has(code); });
    // The first face stands in for a missing character, so `faces` must not be empty.
    return found != faces.end() ? *found : faces.front();
}

void ChooseFacesForScript(UScriptCode script, std::vector<Character>& characters, std::span<FontFace* const> faces) {
    // Characters of other scripts pass the test, so a face is judged by this script's characters
    // alone, wherever they stand in the text.
    const auto whole = std::ranges::find_if(faces, [&](FontFace* face) {
        return std::ranges::all_of(characters,
                                   [&](const Character& c) { return c.script != script || face->Has(c.code); });
    });
    for (Character& character : characters) {
        if (character.script == script) character.face = whole != faces.end() ? *whole : FaceFor(character.code, faces);
    }
}

void ChooseFaces(std::vector<Character>& characters, std::span<FontFace* const> faces) {
    FontFace* previous = nullptr;
    for (Character& character : characters) {
        if (character.IsLetter()) {
            // The first letter of a script sets the face for all of that script, so later letters
            // skip the search.
            if (!character.face) ChooseFacesForScript(character.script, characters, faces);
        } else if (character.script == USCRIPT_INHERITED && previous && previous->Has(character.code)) {
            character.face = previous;  // a combining mark is placed by the face of its base
        } else {
            character.face = FaceFor(character.code, faces);
        }
        previous = character.face;
    }
}

}  // namespace

ShapedText ShapeText(std::string_view text, std::span<FontFace* const> faces, bool readTags) {
    ShapedText shaped;
    if (readTags) {
        ReadTags(text, shaped);
    } else {
        shaped.text = text;
    }
    if (faces.empty()) return shaped;
    // One byte replaces one byte, so the spans stay right. Newlines are kept for the layout.
    std::ranges::replace_if(
        shaped.text, [](char byte) { return byte == '\t' || byte == '\r'; }, ' ');

    std::vector<Character> characters = Decode(shaped.text);
    ChooseFaces(characters, faces);
    for (auto run = characters.begin(); run != characters.end();) {
        UScriptCode script = USCRIPT_COMMON;
        auto next = run;
        for (; next != characters.end() && next->face == run->face; ++next) {
            // Signs and digits join the run they stand in: Latin letters, a comma and Cyrillic
            // letters in one face give two runs, the comma going with the first.
            if (!next->IsLetter()) continue;
            if (script != USCRIPT_COMMON && script != next->script) break;
            script = next->script;
        }
        run->face->Shape(shaped.text, run->offset, next == characters.end() ? shaped.text.size() : next->offset,
                         shaped.glyphs);
        run = next;
    }
    return shaped;
}
