#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumi {

/// A value of any copyable type, for the payloads of events and dialogs. Every kind of text is held as a
/// `std::string`; scene objects travel as `Ref`s.
class Value {
public:
    Value() = default;

    template <class T>
    Value(T value) requires(!std::is_same_v<T, Value>) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_Value = std::string(value);
        } else {
            static_assert(!std::is_pointer_v<T>, "Pass a Ref, not a pointer");
            m_Value = std::move(value);
        }
    }

    bool HasValue() const { return m_Value.has_value(); }

    /// Null when the value is of another type.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&m_Value);
    }

    /// Throws when the value is of another type.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(m_Value);
    }

private:
    std::any m_Value;
};

using Params = std::vector<Value>;

}  // namespace lumi
