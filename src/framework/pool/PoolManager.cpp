/*
 * Hands out scene objects by name and takes them back for later use. A taking tries Pop, which
 * looks at the top of a stack, and falls back to Instantiate, which names the new node after its
 * pool; OnAddPool files the node under the name it bears. Activate lists the objects that want
 * updates, and an entry goes empty when its object returns. OnLoad has to run first, because nodes
 * are parented to PoolTf.
 */
#include "framework/pool/PoolManager.h"

#include "battle/effects/EffectObject.h"
#include "battle/projectiles/Bullet.h"
#include "engine/base/Signal.h"
#include "engine/time/Timers.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"

namespace {

std::string TemplatePath(std::string_view path, std::string_view templateName) {
    return Resource::ArtPath(fmt::format("{}/{}.prefab", path, templateName));
}

void Place(Node& node, Vec2 position, float rotation) {
    node.SetPosition(position);
    node.SetDepth(0);
    node.SetRotation(rotation);
}

}  // namespace

void PoolManager::UpdateManager() {
    Update(_bulletActives);
    Update(_actives);
}

void PoolManager::OnLoad() {
    if (IsDestroyed()) return;
    PoolTf = Utility::CreateRuleObject("PoolObjects");
    SetIsUpdate(true);
}

Routine PoolManager::PoolDelete() {
    // The names are copied first, because stacks may be added, or cleared by OnDeleteScene,
    // between frames, and an iterator held across co_await could dangle. A stack of 8 loses its
    // last 3; a name costs one frame even when nothing is trimmed.
    std::vector<std::string> names;
    for (const auto& [name, stack] : _poolDic) names.push_back(name);

    for (const std::string& name : names) {
        while (IdleCount(name) > KeptPerPool) {
            const Handle<Node> node = _poolDic[name].back();
            _poolDic[name].pop_back();
            if (node) node->Destroy();
        }
        co_await NextFrame();
    }
}

void PoolManager::OnDeleteScene() {
    _actives.clear();
    _bulletActives.clear();
    _poolDic.clear();
}

void PoolManager::OnAddPool(IPoolObject* pool) {
    if (IsDestroyed() || !pool || pool->IsDestroyed() || pool->_isPooled) return;
    // Set before SetActive, so that an End called while switching off returns at the check above
    // instead of pooling the node twice.
    pool->_isPooled = true;
    pool->SetActive(false);

    Node& node = pool->GetNode();
    // Ending the terms empties the TargetHandles to the object, which is how the update lists lose
    // it without a search.
    node.EndTerm();
    for (const auto& component : node.Components()) {
        component->EndTerm();
        Timers::CancelAll(*component);
    }
    node.SetParent(PoolTf, Keep::World);
    // The node's current name picks the stack, so a node renamed while it is out returns to
    // another pool.
    _poolDic[node.Name()].push_back(node);
}

void PoolManager::CreateLevelupUI(Node& parentTf) {
    const auto play = [&parentTf](EffectObject* effect) {
        if (!effect) return;
        Utility::SetParent(effect->GetNode(), &parentTf);
        effect->OnPlay();
    };
    AsyncCreateObject<EffectObject>(parentTf, "Effect/Prefabs", "PowerupActivateYellow", eAssetBundlePathType::InGame,
                                    play);
}

size_t PoolManager::IdleCount(std::string_view name) const {
    const auto stack = _poolDic.find(name);
    return stack == _poolDic.end() ? 0 : stack->second.size();
}

PoolObject* PoolManager::Create(Find find, const Template& source, Vec2 startPos, float rot, bool isCreate) {
    if (IsDestroyed()) return nullptr;
    // A forced new object still gets the template's name, so it joins the same stack when it
    // returns.
    auto* object = static_cast<PoolObject*>(isCreate ? nullptr : Pop(find, source.Name()));
    if (!object) {
        object = static_cast<PoolObject*>(Instantiate(find, &source, source.Name()));
        if (!object) return nullptr;
        object->Init();
    }
    Place(object->GetNode(), startPos, rot);
    object->GetNode().SetLocalScale(1);
    Activate(*object);
    return object;
}

PoolObject* PoolManager::Create(Find find, std::string_view path, std::string_view templateName,
                                eAssetBundlePathType pathType, std::string_view poolName) {
    if (IsDestroyed() || templateName.empty()) return nullptr;
    // With templateName Hit and poolName Boss the stack is HitBoss, apart from that of plain Hit,
    // though both use one template.
    const std::string name = fmt::format("{}{}", templateName, poolName);
    auto* object = static_cast<PoolObject*>(Pop(find, name));
    if (!object) {
        const TemplatePtr source = Resource::LoadAssetAtPath<Template>(pathType, TemplatePath(path, templateName));
        object = static_cast<PoolObject*>(Instantiate(find, source.get(), name));
        if (!object) return nullptr;
        object->Init();
    }
    Activate(*object);
    return object;
}

IPoolObject* PoolManager::CreateMono(Find find, std::string_view path, std::string_view templateName,
                                     eAssetBundlePathType pathType, std::string_view poolName) {
    if (IsDestroyed() || templateName.empty()) return nullptr;
    const std::string name = fmt::format("{}{}", templateName, poolName);
    IPoolObject* object = Pop(find, name);
    if (!object) {
        const TemplatePtr source = Resource::LoadAssetAtPath<Template>(pathType, TemplatePath(path, templateName));
        object = Instantiate(find, source.get(), name);
    }
    if (object) object->GetNode().SetActive(true);
    return object;
}

PoolObject* PoolManager::Reuse(Find find, std::string_view name, Vec2 startPos, float rot) {
    auto* object = static_cast<PoolObject*>(IsDestroyed() ? nullptr : Pop(find, name));
    if (!object) return nullptr;
    Place(object->GetNode(), startPos, rot);
    Activate(*object);
    return object;
}

void PoolManager::AsyncCreate(Find find, const Object& owner, std::string_view path, std::string_view templateName,
                              Vec2 startPos, eAssetBundlePathType pathType, bool isCreate, Done<PoolObject> done) {
    if (IsDestroyed() || owner.IsDestroyed()) return;
    if (PoolObject* idle = isCreate ? nullptr : Reuse(find, templateName, startPos, 0)) return done(idle);

    // The callback needs its own copy of the address, since path and templateName are views that
    // may be gone when the load ends. Unless isCreate is set, Create then tries the pool again, so
    // an object returned meanwhile is used first.
    const std::string address = TemplatePath(path, templateName);
    const auto onLoaded = [=, this](const TemplatePtr& source) {
        if (!source) Log::Error("AssetLoadError Assets/{}", address);
        done(source ? Create(find, *source, startPos, 0, isCreate) : nullptr);
    };
    Resource::AsyncLoadAssetAtPath(owner, pathType, address, Owned(*this, onLoaded));
}

IPoolObject* PoolManager::Pop(Find find, std::string_view name) {
    const auto entry = _poolDic.find(name);
    if (entry == _poolDic.end()) return nullptr;

    auto& stack = entry->second;
    while (!stack.empty() && !stack.back()) stack.pop_back();
    // A top node without the wanted component stays where it is, and null is returned even if a
    // node below would fit.
    IPoolObject* object = stack.empty() ? nullptr : find(*stack.back());
    if (!object) return nullptr;
    stack.pop_back();
    object->_isPooled = false;
    return object;
}

IPoolObject* PoolManager::Instantiate(Find find, const Template* source, std::string name) {
    if (!source) return nullptr;
    if (!find(source->Root())) {
        Log::Error("the template {} lacks the component that its user asks for", source->Name());
        return nullptr;
    }
    Node& node = source->Instantiate(PoolTf);
    node.SetName(std::move(name));
    node.ResetPlacement();
    return find(node);
}

void PoolManager::Activate(PoolObject& object) {
    // Listed before it is switched on: should SetActive end the object, its entry goes empty with
    // the return. IsUpdate is asked once per taking.
    if (object.IsUpdate()) (dynamic_cast<Bullet*>(&object) ? _bulletActives : _actives).push_back(object);
    object.SetActive(true);
}

void PoolManager::Update(Actives& actives) {
    std::erase_if(actives, [](const TargetHandle<PoolObject>& object) { return !object; });
    // Returns only empty their entries and takings append, so the indices hold during the walk.
    for (size_t i = actives.size(); i-- > 0;) {
        // The size is tested again because an update may clear the lists through OnDeleteScene.
        // Objects appended to this list during the walk lie above i and wait for the next frame.
        if (i < actives.size() && actives[i]) actives[i]->UpdateObject();
    }
}
