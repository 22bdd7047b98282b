/*
 * Registers the catalogue's atlas and sprite kinds during static initialisation, each with a
 * loader and a lister that turn to the SpriteBank only when they are called.
 */
#include "engine/render/sprites/ArtAssets.h"

namespace {

AssetPtr LoadAtlas(const std::string& name) {
    const Atlas* atlas = SpriteBank::Get().FindAtlas(name);
    // The asset keeps a reference into the bank rather than a copy, so the bank must outlive it.
    return atlas ? std::make_shared<AtlasAsset>(*atlas) : nullptr;
}

std::vector<std::string> ListAtlases() {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : SpriteBank::Get().Atlases()) names.push_back(name);
    return names;
}

AssetPtr LoadSprite(const std::string& path) {
    const Sprite* sprite = SpriteBank::Get().Find(path);
    return sprite ? std::make_shared<SpriteAsset>(*sprite) : nullptr;
}

std::vector<std::string> ListSprites() {
    std::vector<std::string> paths;
    for (const auto& [atlasName, atlas] : SpriteBank::Get().Atlases()) {
        // The path starts with the atlas's name, so LoadSprite can take it as it stands.
        for (const auto& [name, sprite] : atlas.Sprites()) paths.push_back(sprite.path);
    }
    return paths;
}

const RegisterAssetKind AtlasKind("atlas", LoadAtlas, ListAtlases);
const RegisterAssetKind SpriteKind("sprite", LoadSprite, ListSprites);

}  // namespace
