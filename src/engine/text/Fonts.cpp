/*
 * Turns the settings' font lists into an ordered set of open faces and feeds their glyphs to the
 * atlas. Changing the list only marks the faces as not open; the next call to Faces() rebuilds
 * them. Texts given in advance are shaped into a queue of glyphs, from which one is rasterised per
 * call.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "engine/base/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/ShapedText.h"

namespace {

// A missing key quietly gives an empty list, while a value of the wrong form is reported as well.
std::vector<std::string> ReadList(const nlohmann::json& lists, const std::string& key) {
    if (!lists.contains(key)) return {};
    const nlohmann::json& list = lists[key];
    if (list.is_array() && std::all_of(list.begin(), list.end(), [](const auto& name) { return name.is_string(); })) {
        return list.get<std::vector<std::string>>();
    }
    Settings::Get().Report(key, "must be a list of font names");
    return {};
}

}  // namespace

Fonts::Fonts() : _names(ListFor("default")) {}

Fonts::~Fonts() = default;

std::vector<std::string> Fonts::ListFor(std::string_view language) {
    const nlohmann::json& lists = Settings::Get().Json("fonts");
    std::vector<std::string> names;
    for (const std::string& entry : ReadList(lists, std::string(lists.contains(language) ? language : "default"))) {
        // An entry may itself name a list, which is expanded one level deep. Repeated names keep
        // their first place: "A", "default" with a default of "A", "B" gives A, B.
        for (const std::string& name : lists.contains(entry) ? ReadList(lists, entry) : std::vector{entry}) {
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

void Fonts::SetFallbacks(std::vector<std::string> names) {
    if (names == _names) return;
    _names = std::move(names);
    _areFacesOpen = false;
    // Queued glyphs came from the old list's faces. The faces themselves stay in _opened, so
    // pointers to them remain valid.
    _queued.clear();
    ++_revision;
}

std::span<FontFace* const> Fonts::Faces() {
    if (std::exchange(_areFacesOpen, true)) return _faces;
    _faces.clear();
    for (const std::string& name : _names) {
        // A failed font is remembered as null, so it is neither tried nor logged again when the
        // list changes.
        const auto [entry, isNew] = _opened.try_emplace(name);
        if (isNew) entry->second = FontFace::Open(name);
        if (entry->second) {
            _faces.push_back(entry->second.get());
        } else if (isNew) {
            Log::Error("the font \"{}\" is not installed", name);
        }
    }
    return _faces;
}

bool Fonts::HasGlyph(char32_t character) {
    return std::ranges::any_of(Faces(), [character](FontFace* face) { return face->Has(character); });
}

void Fonts::AddCharacters(std::string_view text) {
    // The queue is a set, so a glyph that recurs in the text is queued once.
    for (const ShapedGlyph& glyph : ShapeText(text, Faces(), false).glyphs) _queued.emplace(glyph.index, glyph.face);
}

void Fonts::RasteriseQueued() {
    if (_queued.empty()) return;
    const auto [index, face] = _queued.extract(_queued.begin()).value();
    // Called for its side effect; a glyph that the atlas already has costs just a lookup.
    _atlas.Find(*face, index);
}
