/*
 * Loads the baked art into memory and answers look-ups by path. The bank builds an Atlas for each
 * entry of its folder, and each Atlas reads its index in a fixed order: pages, then sprites, which
 * point at pages, then rigs, whose limbs point at sprites. Those pointers last because the deque
 * and the maps do not move their elements as they grow. Look-ups split a path into the atlas's
 * name and the rest, and the Parse functions use them for template fields.
 */
#include "engine/render/sprites/SpriteBank.h"

#include <pugixml.hpp>

#include "engine/base/Parse.h"

namespace {

template <class T>
T Read(pugi::xml_node element, const char* name) {
    // For a missing attribute pugixml gives an empty text, not a null pointer, so Parse can be
    // called either way.
    T value{};
    Parse(element.attribute(name).value(), value);
    return value;
}

template <class Map>
auto* FindIn(const Map& map, std::string_view name) {
    // The maps compare with std::less<>, so a string_view is looked up without making a string.
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : &entry->second;
}

std::pair<std::string_view, std::string_view> SplitAtlas(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {};
    // Only the first slash splits: "Units/Walker/arm" gives "Units" and "Walker/arm", the name
    // under which a limb's sprite is stored.
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& folder) : _name(folder.filename().string()) {
    const std::filesystem::path file = folder / "index.xml";
    pugi::xml_document index;
    if (const pugi::xml_parse_result parsed = index.load_file(file.c_str()); !parsed) {
        Log::Error("{}: {}", file.string(), parsed.description());
        // The atlas stays in the bank under its name, with nothing in it.
        return;
    }
    const pugi::xml_node root = index.child("atlas");

    for (pugi::xml_node page : root.children("page")) {
        const auto size = Read<Vec2>(page, "size");
        _pages.emplace_back(ToInt(size.x), ToInt(size.y), folder / page.attribute("file").value());
    }

    for (pugi::xml_node element : root.children("sprite")) {
        Sprite& sprite = _sprites[element.attribute("name").value()];
        sprite.name = element.attribute("name").value();
        sprite.path = _name + "/" + sprite.name;
        sprite.size = Read<Vec2>(element, "size");
        sprite.pivot = Read<Vec2>(element, "pivot");
        sprite.border = Read<Vec4>(element, "border");
        const int page = element.attribute("page").as_int(-1);
        // A sprite without a valid page stays as a blank picture: it has its size, pivot and
        // border, but a null texture.
        if (page < 0 || page >= std::ssize(_pages)) continue;

        sprite.texture = &_pages[page];
        const Vec2 pageSize(sprite.texture->Width(), sprite.texture->Height());
        const auto ink = Read<Vec4>(element, "ink"), texels = Read<Vec4>(element, "texels");
        sprite.ink = {{ink.x, ink.y}, {ink.x + ink.z, ink.y + ink.w}};
        // Texels count y the opposite way to ink, so the ink's bottom takes the larger v. Texels
        // of 10, 20, 30, 40 on a page of 100x200 give (0.1, 0.3) at ink.min and (0.4, 0.1) at
        // ink.max.
        sprite.uv = {Vec2(texels.x, texels.y + texels.w) / pageSize, Vec2(texels.x + texels.z, texels.y) / pageSize};
        std::vector<float> pieces;
        for (const std::string_view number : Split(element.attribute("pieces").value())) {
            Parse(number, pieces.emplace_back());
        }
        // Corners, not sizes: pieces that meet share the same numbers.
        for (size_t index = 0; index + 4 <= pieces.size(); index += 4) {
            sprite.pieces.push_back({{pieces[index], pieces[index + 1]}, {pieces[index + 2], pieces[index + 3]}});
        }
        if (element.attribute("solid")) {
            const auto solid = Read<Vec4>(element, "solid");
            sprite.solid = {{solid.x, solid.y}, {solid.z, solid.w}};
        }
    }

    for (pugi::xml_node element : root.children("rig")) {
        const std::string name = element.attribute("name").value();
        RigArt& rig = _rigs[name];
        rig.path = _name + "/" + name;
        for (pugi::xml_node limb : element.children("limb")) {
            const std::string id = limb.attribute("id").value();
            // The sprite of limb "arm" in rig "Walker" is "Walker/arm" of this same atlas; where
            // there is none, the null makes the limb a marker. Pivots turn from art pixels into
            // world units, 150 becoming 2.
            rig.limbs.push_back({id, limb.attribute("parent").value(), Read<Vec2>(limb, "pivot") / PixelsPerUnit,
                                 Find(name + "/" + id), limb.attribute("hidden").as_bool()});
        }
    }
}

const Sprite* Atlas::Find(std::string_view name) const {
    return FindIn(_sprites, name);
}

const RigArt* Atlas::FindRig(std::string_view name) const {
    return FindIn(_rigs, name);
}

SpriteBank::SpriteBank(const std::filesystem::path& folder) {
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so an empty bank.
    for (const std::filesystem::path& atlas : std::filesystem::directory_iterator(folder, noFolder)) {
        // The key equals the name that the atlas takes from its folder, so the paths it writes
        // into its sprites and rigs can be looked up here.
        _atlases.try_emplace(atlas.filename().string(), atlas);
    }
}

const Atlas* SpriteBank::FindAtlas(std::string_view name) const {
    return FindIn(_atlases, name);
}

const Sprite* SpriteBank::Find(std::string_view path) const {
    const auto [atlasName, name] = SplitAtlas(path);
    const Atlas* atlas = FindAtlas(atlasName);
    return atlas ? atlas->Find(name) : nullptr;
}

const RigArt* SpriteBank::FindRig(std::string_view path) const {
    const auto [atlasName, name] = SplitAtlas(path);
    const Atlas* atlas = FindAtlas(atlasName);
    return atlas ? atlas->FindRig(name) : nullptr;
}

bool Parse(std::string_view text, const Sprite*& sprite) {
    // The target is overwritten even on failure: an unknown path leaves it null and returns false.
    sprite = SpriteBank::Get().Find(Trim(text));
    return sprite || text.empty();
}

bool Parse(std::string_view text, const RigArt*& rig) {
    rig = SpriteBank::Get().FindRig(Trim(text));
    return rig || text.empty();
}
