/*
 * Holds two trees of nodes, the current scene's and the persistent one, and drives their
 * components. Components that need calls are listed once, and the frame callbacks walk that list.
 * Destroyed nodes wait in a graveyard until FreeDestroyed, which first drops list entries that no
 * longer need calls and then frees the nodes.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Settings.h"
#include "engine/assets/Template.h"
#include "engine/time/Routine.h"

Scene::Scene() : _layers(Settings::Get().Texts("layers")) {}

Scene::~Scene() {
    Clear();
}

std::unique_ptr<Node> Scene::MakeRoot() {
    auto root = std::make_unique<Node>("");
    root->_isSceneRoot = root->_inScene = root->_activeInScene = true;
    return root;
}

Node* Scene::Find(std::string_view path) const {
    Node* node = _current->Find(path);
    return node ? node : _persistent->Find(path);
}

void Scene::Load(std::string name) {
    // The old nodes go while Name() still gives the old scene's name.
    _current->DestroyChildren();
    _name = std::move(name);
    if (const TemplatePtr scene = Template::Load("scenes/" + _name)) scene->Instantiate();
}

// The name is taken by value, so that it lives in the coroutine's frame across the wait.
Routine Scene::LoadAsync(std::string name) {
    co_await NextFrame();
    Load(std::move(name));
}

void Scene::Clear() {
    // The persistent nodes are the game's managers, which the scene's own nodes may call as they go.
    _current->DestroyChildren();
    _persistent->DestroyChildren();
    // Catches nodes that the persistent ones added to the current scene as they were destroyed.
    _current->DestroyChildren();
    FreeDestroyed();
}

int Scene::LayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(_layers, name);
    return found == _layers.end() ? -1 : static_cast<int>(found - _layers.begin());
}

void Scene::List(Component& component) {
    if (component._listed || !component.NeedsCalls()) return;
    component._listed = true;
    _listed.push_back(&component);
}

// Starts each live component just before its first callback. Liveness is tested again after
// OnStart, which may have ended it.
void Scene::Run(bool Component::*wants, void (Component::*callback)()) {
    // By index: a component that becomes live during the walk joins it.
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (component._live && !std::exchange(component._started, true)) component.OnStart();
        if (component._live && component.*wants) (component.*callback)();
    }
}

void Scene::RunFrameCallbacks() {
    Run(&Component::_wantsFrame, &Component::OnFrame);
}

void Scene::RunAfterFrameCallbacks() {
    Run(&Component::_wantsAfterFrame, &Component::OnAfterFrame);
}

void Scene::FreeDestroyed() {
    do {
        // Must come before the nodes are freed, as the list holds plain pointers. The flag is
        // updated too, so that a dropped component can be listed again.
        std::erase_if(_listed, [](Component* component) { return !(component->_listed = component->NeedsCalls()); });
        // A destructor may destroy further nodes.
        std::exchange(_graveyard, {}).clear();
    } while (!_graveyard.empty());
}
