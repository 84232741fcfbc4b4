#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// A component of which the run has one, made on first use on a node of its own that survives scene loads.
template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    static T& Instance() {
        if (!CheckInstance()) {
            Current() = Instantiate<T>([](Node& root) { root.Add<T>(); });
            Current()->GetNode().KeepAcrossScenes();
            Current()->Init();
        }
        return *Current();
    }

    /// Whether there is one, without making it.
    static bool CheckInstance() {
        const Ref<T>* current = Run::Find<Ref<T>>();
        return current && *current && !(*current)->IsDoomed();
    }

    void Destroy() override { GetNode().Destroy(); }

protected:
    /// An override calls this first.
    void Awake() override {
        if (!CheckInstance()) {
            Current() = static_cast<T*>(this);
            GetNode().KeepAcrossScenes();
        } else if (Current().Get() != this) {
            GetNode().Destroy();
        }
    }

private:
    static Ref<T>& Current() { return Run::Get<Ref<T>>(); }
};

}  // namespace lumi
