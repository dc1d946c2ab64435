#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

/// A non-owning reference to a GameObject or component that knows when its target is gone, for fields
/// that may outlive what they point at ("is the registered network component still there?").
template <class T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* referenced) : target(referenced) { // NOLINT: converting, like a pointer
        if (referenced) life = Lifetime(*referenced);
    }

    /// Null once the target was destroyed.
    [[nodiscard]] T* get() const { return life.expired() ? nullptr : target; }
    [[nodiscard]] T* operator->() const { return get(); }
    [[nodiscard]] T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = ObjectRef(); }

private:
    static std::weak_ptr<const void> Lifetime(const T& object) {
        if constexpr (std::is_base_of_v<GameObject, std::remove_const_t<T>>)
            return object.lifetime();
        else
            return static_cast<const Component&>(object).lifetime();
    }
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

} // namespace Quorlan::Tapstride::Engine
