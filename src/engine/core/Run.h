#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace lumi {

/// Owns everything that lives from one start of the game to its end and would otherwise be static: one object of
/// each type, destroyed newest first. There is one run at a time, used from the main thread.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    /// Hands the run its `T`, which may be of a derived type: `Run::Provide<Clock>(std::make_shared<ManualClock>())`.
    template <class T>
    static T& Provide(std::shared_ptr<T> object) {
        T& result = *object;
        Store(Slot<T>(), std::move(object));
        return result;
    }

    /// The run's `T`, or null when it has none or there is no run.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Load(Slot<T>()));
    }

    /// The run's `T`, made on first use when it can be made without arguments.
    template <class T>
    static T& Get() {
        if (T* object = Find<T>()) return *object;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// Drops the run's `T`, so that the next use makes a new one.
    template <class T>
    static void Drop() {
        Store(Slot<T>(), nullptr);
    }

private:
    template <class T>
    static std::size_t Slot() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    static void* Load(std::size_t slot);
    static void Store(std::size_t slot, std::shared_ptr<void> object);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<std::shared_ptr<void>> m_Objects;
    std::vector<std::size_t> m_SlotsByAge;
};

}  // namespace lumi
