#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Run.h"

namespace lumi {

/// What both kinds of singleton share: a set-up that runs once.
class ISingleton {
public:
    virtual ~ISingleton() = default;

    bool IsInited() const { return m_IsInited; }

    void Init() {
        if (m_IsInited) return;
        OnInit();
        m_IsInited = true;
    }

    /// Ends the instance, so that the next use makes a new one.
    virtual void Destroy() = 0;

protected:
    virtual void OnInit() {}

private:
    bool m_IsInited = false;
};

/// A plain object of which the run has one, made and set up on first use. It can own listeners and callbacks.
template <class T>
class Singleton : public Object, public ISingleton {
public:
    static T& Instance() {
        if (T* instance = Run::Find<T>()) return *instance;
        // Stored before it is set up, so that whatever `OnInit` calls finds this object and makes no second one.
        T& instance = Run::Provide(std::make_shared<T>());
        instance.Init();
        return instance;
    }

    /// Whether there is one, without making it.
    static bool CheckInstance() { return Run::Find<T>() != nullptr; }

    void Destroy() override { Run::Drop<T>(); }
};

}  // namespace lumi
