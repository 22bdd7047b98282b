#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "framework/assets/AssetBundle.h"

class AtlasAsset;
class Image;
class SpriteRenderer;
struct Sprite;

/// The path conventions over `AssetBundle`. Paths are relative to "Assets/", and those of the operations that say
/// "Common" or "Art" to the art root. content/catalogue.xml maps the addresses to files.
///
/// An asynchronous operation calls back inside the call when the asset is cached, else on a later frame, and not at
/// all once its `owner` is gone. What could not be loaded arrives as null.
class Resource {
public:
    static constexpr std::string_view DefaultPath = "1.Art";

    // Loading. T is a kind of asset.

    template <class T = Template>
    static void AsyncLoadAssetAtPath(const Object& owner, eAssetBundlePathType pathType, std::string_view assetPathName,
                                     AssetCallback<T> endCallback = nullptr) {
        AssetBundle::AsyncLoad(owner, pathType, assetPathName, [endCallback](const AssetPtr& asset) {
            if (endCallback) endCallback(std::dynamic_pointer_cast<const T>(asset));
        });
    }

    template <class T = Template>
    static void AsyncLoadCommon(const Object& owner, std::string_view assetPathName,
                                AssetCallback<T> endCallback = nullptr) {
        AsyncLoadAssetAtPath<T>(owner, eAssetBundlePathType::Common, ArtPath(assetPathName), std::move(endCallback));
    }

    template <class T = Template>
    static void AsyncLoadByInGameArt(const Object& owner, std::string_view assetPathName,
                                     AssetCallback<T> endCallback = nullptr) {
        AsyncLoadAssetAtPath<T>(owner, eAssetBundlePathType::InGame, ArtPath(assetPathName), std::move(endCallback));
    }

    /// Only what is in the cache already.
    template <class T>
    static std::shared_ptr<const T> LoadAssetAtPath(eAssetBundlePathType pathType, std::string_view assetPathName,
                                                    bool isShowLog = true) {
        std::shared_ptr<const T> asset;
        AssetBundle::LoadObject(pathType, fmt::format("Assets/{}", assetPathName), asset);
        if (!asset && isShowLog) Log::Error("AssetLoadError Assets/{}", assetPathName);
        return asset;
    }

    // Instances, at the top of the scene. T is a component of the template's root, or `Node`.

    /// Of the cached template `pathName` + ".prefab".
    template <class T = Node>
    static T* InstantiateAndLoad(eAssetBundlePathType pathType, std::string_view pathName) {
        const TemplatePtr source = LoadAssetAtPath<Template>(pathType, fmt::format("{}.prefab", pathName));
        if (!source) Log::Error("{}", pathName);
        return Instantiate<T>(source);
    }

    template <class T = Node>
    static T* InstantiateAndLoadByArt(eAssetBundlePathType pathType, std::string_view pathName) {
        return InstantiateAndLoad<T>(pathType, ArtPath(pathName));
    }

    template <class T = Node>
    static void InstantiateAsyncByArtPath(const Object& owner, eAssetBundlePathType pathType, std::string_view pathName,
                                          std::type_identity_t<std::function<void(T*)>> endCallback,
                                          std::string_view fileExtension = "prefab") {
        const std::string path = ArtPath(fmt::format("{}.{}", pathName, fileExtension));
        AsyncLoadAssetAtPath(owner, pathType, path, [path, endCallback](const TemplatePtr& source) {
            if (!source) Log::Error("AssetLoadError Assets/{}", path);
            T* instance = Instantiate<T>(source);
            if (endCallback) endCallback(instance);
        });
    }

    // Pictures

    static const AtlasAsset* GetAtlas(eAtlasType type);
    static const Sprite* GetAtlasIcon(eAtlasType type, std::string_view iconName);
    /// An empty name stands for "UI_Icon_None". Says whether the image now shows a sprite.
    static bool SetImage(Image& img, eAtlasType type, std::string_view imageName);

    /// Shows a loose UI texture; the image is hidden until it has arrived. An empty name does nothing.
    static void SetUiTexture(Image& img, std::string_view imageName);
    static void SetUiTexture(eAssetBundlePathType pathType, Image& img, std::string_view imageName);
    /// The same for a texture that is addressed as a layered picture.
    static void SetUiTexturePSD(Image& img, std::string_view imageName);
    /// The same for the texture `path`/`imageName`, on an image or in the world.
    static void SetTexture(Image& img, std::string_view imageName, std::string_view path,
                           eAssetBundlePathType pathType);
    static void SetTexture(SpriteRenderer& renderer, std::string_view imageName, std::string_view path,
                           eAssetBundlePathType pathType);
    /// Hands that texture to a callback instead.
    static void SetAsyncTexture(const Object& owner, std::string_view imageName, std::string_view path,
                                eAssetBundlePathType pathType, std::function<void(const Sprite*)> endCallback);
    /// Shows one picture of the texture `atlasPath`.
    static void SetUiTextureAtlas(eAssetBundlePathType pathType, Image& img, std::string_view atlasPath,
                                  std::string_view imageName);

    /// Shows the sprite `imageName` of the texture `path`/`atlasName`; the renderer is hidden until it has arrived.
    static void SetTextureAtlas(SpriteRenderer& renderer, std::string_view atlasName, std::string_view imageName,
                                std::string_view path, eAssetBundlePathType pathType);
    /// The same sprite, when it is in the `Common` group.
    static const Sprite* GetTextureAtlas(std::string_view atlasName, std::string_view imageName, std::string_view path);

    static std::string ArtPath(std::string_view path) { return fmt::format("{}/{}", DefaultPath, path); }

private:
    template <class T>
    static T* Instantiate(const TemplatePtr& source) {
        if constexpr (std::same_as<T, Node>) {
            return source ? &source->Instantiate() : nullptr;
        } else {
            if (source && source->Root().Get<T>()) return source->Instantiate().Get<T>();
            if (source) Log::Error("the template {} lacks the component that its user asks for", source->Name());
            return nullptr;
        }
    }
};
