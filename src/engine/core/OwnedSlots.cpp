/*
 * Stores objects of mixed types in one vector in creation order, so walking it backwards destroys
 * the newest first. Each removal takes the entry out of the vector before its object dies, which
 * lets a destructor call back into the container while the loop runs.
 */
#include "engine/core/OwnedSlots.h"

#include <algorithm>
#include <cstddef>

namespace Quorlan::Tapstride::Engine {

void OwnedSlots::Clear() {
    while (!entries.empty()) {
        Owned last = std::move(entries.back().object);
        entries.pop_back();
        last.reset();
    }
}

void OwnedSlots::TakeOver(OwnedSlots& other) {
    for (Entry& entry : other.entries)
        if (!Lookup(entry.type)) entries.push_back(std::move(entry));
    // Anything of `other` this one already had goes with `other`.
    std::erase_if(other.entries, [](const Entry& entry) { return entry.object == nullptr; });
    // What is left here are duplicates whose type this container already held.
    other.Clear();
}

void* OwnedSlots::Lookup(std::type_index type) const {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.type == type; });
    return found == entries.end() ? nullptr : found->object.get();
}

void OwnedSlots::Release(std::initializer_list<std::type_index> types) {
    for (std::size_t i = entries.size(); i-- > 0;) {
        // A destructor run in an earlier pass may have removed further entries, leaving i past the
        // end.
        if (i >= entries.size() || std::find(types.begin(), types.end(), entries[i].type) == types.end()) continue;
        Owned object = std::move(entries[i].object);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        object.reset();
    }
}

} // namespace Quorlan::Tapstride::Engine
