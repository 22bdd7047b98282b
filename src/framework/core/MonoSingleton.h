#pragma once

#include "engine/scene/Scene.h"

/// A component of which there is one, found or created on first use. T names its node in `T::TypeName`.
template <class T>
class MonoSingleton : public Component {
public:
    /// Only an instance that is created here is made to outlive scene changes.
    static T& Instance() {
        if (!_Instance) _Instance = Scene::Get().FindComponent<T>();
        if (!_Instance) _Instance = Scene::Get().PersistentRoot().AddChild(T::TypeName).template Add<T>();
        return *_Instance;
    }
    static bool IsLoad() { return _Instance; }
    static void Load() { Instance().Init(); }

    virtual void Init() = 0;

private:
    static inline Handle<T> _Instance;
};
