/*
 * Builds art paths and puts pictures on images and sprite renderers. The setters that may have to
 * wait meet in ShowWhenLoaded, which drops the old sprite and lets PictureRequest hide the
 * component, load, and pass on only the newest request of the node. SetImage, GetAtlas,
 * GetAtlasIcon and GetTextureAtlas wait for nothing: they use what the `Common` group holds
 * already. SetAsyncTexture stands apart, with no request behind it, so overlapping calls each
 * report.
 */
#include "framework/assets/Resource.h"

#include "engine/render/sprites/ArtAssets.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/widgets/Image.h"

namespace {

/// The picture that a node was last asked to show. Of loads that overlap, only the last one counts.
class PictureRequest final : public Component {
public:
    /// Hides `target` and loads a sprite for it. `show` gets null when there is none.
    static void Start(Component& target, eAssetBundlePathType pathType, const std::string& path,
                      std::function<void(const Sprite*)> show) {
        Node& node = target.GetNode();
        // One request per node, not per component: a second picture component on the same node
        // would take over the request of the first.
        PictureRequest& request = node.Get<PictureRequest>() ? *node.Get<PictureRequest>() : node.Add<PictureRequest>();
        // Path and hidden state are set before the load starts, since a cached asset calls
        // onLoaded inside AsyncLoadAssetAtPath and would otherwise fail the check, or be hidden
        // after it was shown.
        request._path = path;
        target.SetEnabled(false);
        const auto onLoaded = [&request, path, show](const std::shared_ptr<const SpriteAsset>& asset) {
            // Ask for A, then B: when A arrives the path is B, so A is ignored; B matches and is
            // shown. After A, B, A the first A to arrive clears the path, so the second is ignored
            // too.
            if (request._path != path) return;
            request._path.clear();
            show(asset ? &asset->Get() : nullptr);
        };
        Resource::AsyncLoadAssetAtPath<SpriteAsset>(target, pathType, path, onLoaded);
    }

    /// Shows `target` again if it was waiting for a picture, which will now be ignored.
    static void Withdraw(Component& target) {
        auto* request = target.GetNode().Get<PictureRequest>();
        // A path still set means that Start hid the target and its load has not arrived. Taking
        // the path also makes that load fail its check later.
        if (request && !std::exchange(request->_path, {}).empty()) target.SetEnabled(true);
    }

private:
    std::string _path;  // empty once it has arrived
};

bool IsNamed(const Sprite* sprite, std::string_view name) {
    return sprite && sprite->name == name;
}

void ShowWhenLoaded(Image& img, std::string_view imageName, eAssetBundlePathType pathType, const std::string& path) {
    if (imageName.empty() || IsNamed(img.GetSprite(), imageName)) return;
    // Without this, asking for A, B and again A would find A still set, return early, and let B
    // appear when it arrives.
    img.SetSprite(nullptr);
    PictureRequest::Start(img, pathType, path, [&img, path](const Sprite* sprite) {
        // A failed load leaves the image hidden, whereas a SpriteRenderer is enabled again with no
        // sprite.
        if (!sprite) return Log::Error("AssetLoadError Assets/{}", path);
        img.SetSprite(sprite);
        img.SetEnabled(true);
    });
}

void ShowWhenLoaded(SpriteRenderer& renderer, std::string_view imageName, eAssetBundlePathType pathType,
                    const std::string& path) {
    if (imageName.empty() || IsNamed(renderer.Image, imageName)) return;
    renderer.Image = nullptr;
    const auto show = [&renderer, name = std::string(imageName)](const Sprite* sprite) {
        if (!sprite) Log::Error("Not found Texture Error! {}", name);
        renderer.Image = sprite;
        renderer.SetEnabled(true);
    };
    PictureRequest::Start(renderer, pathType, path, show);
}

std::string TexturePath(std::string_view imageName, std::string_view path) {
    return Resource::ArtPath(fmt::format("{}/{}.png", path, imageName));
}

std::string AtlasSpritePath(std::string_view atlasName, std::string_view imageName, std::string_view path) {
    return Resource::ArtPath(fmt::format("{}/{}.png[{}]", path, atlasName, imageName));
}

}  // namespace

const AtlasAsset* Resource::GetAtlas(eAtlasType type) {
    const std::string path = fmt::format("{}/UI/Bundles/Atlas/{}.spriteatlasv2", DefaultPath, EnumName(type));
    // The temporary shared pointer is gone on return, so the result is valid only while something
    // else, such as the `Common` group, holds the atlas.
    return LoadAssetAtPath<AtlasAsset>(eAssetBundlePathType::Common, path).get();
}

const Sprite* Resource::GetAtlasIcon(eAtlasType type, std::string_view iconName) {
    const AtlasAsset* atlas = GetAtlas(type);
    return atlas ? atlas->Find(iconName) : nullptr;
}

bool Resource::SetImage(Image& img, eAtlasType type, std::string_view imageName) {
    if (imageName.empty()) imageName = "UI_Icon_None";
    // Without this, a pending load would later replace the icon, and the image would stay hidden
    // until then.
    PictureRequest::Withdraw(img);
    img.SetSprite(GetAtlasIcon(type, imageName));
    if (!img.GetSprite()) Log::Error("not found iconName error {}", imageName);
    return img.GetSprite() != nullptr;
}

void Resource::SetUiTexture(Image& img, std::string_view imageName) {
    SetUiTexture(eAssetBundlePathType::InGame, img, imageName);
}

void Resource::SetUiTexture(eAssetBundlePathType pathType, Image& img, std::string_view imageName) {
    SetTexture(img, imageName, "UI/Bundles/Textures", pathType);
}

void Resource::SetUiTexturePSD(Image& img, std::string_view imageName) {
    ShowWhenLoaded(img, imageName, eAssetBundlePathType::InGame,
                   ArtPath(fmt::format("UI/Bundles/Textures/{}.psd", imageName)));
}

void Resource::SetTexture(Image& img, std::string_view imageName, std::string_view path,
                          eAssetBundlePathType pathType) {
    ShowWhenLoaded(img, imageName, pathType, TexturePath(imageName, path));
}

void Resource::SetTexture(SpriteRenderer& renderer, std::string_view imageName, std::string_view path,
                          eAssetBundlePathType pathType) {
    ShowWhenLoaded(renderer, imageName, pathType, TexturePath(imageName, path));
}

void Resource::SetAsyncTexture(const Object& owner, std::string_view imageName, std::string_view path,
                               eAssetBundlePathType pathType, std::function<void(const Sprite*)> endCallback) {
    if (imageName.empty()) return;
    const auto onLoaded = [endCallback](const std::shared_ptr<const SpriteAsset>& asset) {
        // Called without a check, so endCallback must be set. For an empty image name it is never
        // called.
        endCallback(asset ? &asset->Get() : nullptr);
    };
    AsyncLoadAssetAtPath<SpriteAsset>(owner, pathType, TexturePath(imageName, path), onLoaded);
}

void Resource::SetUiTextureAtlas(eAssetBundlePathType pathType, Image& img, std::string_view atlasPath,
                                 std::string_view imageName) {
    ShowWhenLoaded(img, imageName, pathType, ArtPath(fmt::format("{}.png[{}]", atlasPath, imageName)));
}

void Resource::SetTextureAtlas(SpriteRenderer& renderer, std::string_view atlasName, std::string_view imageName,
                               std::string_view path, eAssetBundlePathType pathType) {
    ShowWhenLoaded(renderer, imageName, pathType, AtlasSpritePath(atlasName, imageName, path));
}

const Sprite* Resource::GetTextureAtlas(std::string_view atlasName, std::string_view imageName, std::string_view path) {
    if (imageName.empty()) return nullptr;
    const auto asset =
        LoadAssetAtPath<SpriteAsset>(eAssetBundlePathType::Common, AtlasSpritePath(atlasName, imageName, path));
    return asset ? &asset->Get() : nullptr;
}
