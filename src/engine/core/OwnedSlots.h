#pragma once

#include <initializer_list>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quorlan::Tapstride::Engine {

/// One object of each type, made on first use and owned here; destroyed newest first, so that whatever
/// was built from another object goes before it. The owner of a run's state (the engine's context, the
/// game's session) keeps its pieces in one of these. Main thread only.
class OwnedSlots {
public:
    OwnedSlots() = default;
    ~OwnedSlots() { Clear(); }
    OwnedSlots(const OwnedSlots&) = delete;
    OwnedSlots& operator=(const OwnedSlots&) = delete;

    /// The one `T`, made by `make` (returning std::unique_ptr<T>) on first use. What `make` builds on the
    /// way is owned too, and goes after the `T`.
    template <class T, class Make> T& Ensure(Make&& make) {
        if (T* found = Find<T>()) return *found;
        std::unique_ptr<T> made = std::forward<Make>(make)();
        T& kept = *made;
        entries.push_back({typeid(T), Owned(made.release(), [](void* object) { delete static_cast<T*>(object); })});
        return kept;
    }
    /// The `T`, or null when none was made.
    template <class T> [[nodiscard]] T* Find() const { return static_cast<T*>(Lookup(typeid(T))); }
    /// Destroys the objects of the given types now, newest first whatever order they are named in.
    template <class... T> void Drop() { Release({std::type_index(typeid(T))...}); }

    /// Destroys everything, newest first, one at a time: a destructor that reaches for an older object
    /// still finds it, and one that makes something anew has it destroyed here too.
    void Clear();
    /// Takes over every object of `other` (which is left empty), after this one's own.
    void TakeOver(OwnedSlots& other);

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Owned object;
    };

    [[nodiscard]] void* Lookup(std::type_index type) const;
    void Release(std::initializer_list<std::type_index> types);

    std::vector<Entry> entries;
};

} // namespace Quorlan::Tapstride::Engine
