#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"
#include "engine/render/sprites/Sprite.h"

/// The sprites and rigs baked from one folder of the art, by their names within it.
class Atlas {
public:
    /// Reads the index in a baked atlas's folder; the pages stay on disk until they are drawn.
    explicit Atlas(const std::filesystem::path& folder);

    const std::string& Name() const { return _name; }
    const Sprite* Find(std::string_view name) const;
    const RigArt* FindRig(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }

private:
    std::string _name;
    std::deque<Texture> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, RigArt, std::less<>> _rigs;
};

/// All the baked art. Look-ups give null for an unknown name, and what they give is valid for the run.
class SpriteBank : public Service<SpriteBank> {
public:
    /// `folder` holds a folder for each atlas.
    explicit SpriteBank(const std::filesystem::path& folder);

    const std::map<std::string, Atlas, std::less<>>& Atlases() const { return _atlases; }
    const Atlas* FindAtlas(std::string_view name) const;
    /// By "Atlas/Name", or "Atlas/Rig/limb".
    const Sprite* Find(std::string_view path) const;
    const RigArt* FindRig(std::string_view path) const;

private:
    std::map<std::string, Atlas, std::less<>> _atlases;
};
