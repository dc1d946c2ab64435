#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "persistence/SkinDataPack.h"

namespace Quorlan::Tapstride::SQL {

/// Saved skin rows grouped by shoe (pack), the shoes in the order of their first row and the rows in table
/// order. The order is what makes a save with more than one selected row wear the same skin every time: the
/// last one applied wins, so a sorted grouping would pick by pack name instead.
class SkinRowsByShoe {
public:
    using Group = std::pair<std::string, std::vector<SkinDataPack>>;

    /// Appends the row to its shoe's list, starting the list at the shoe's first row.
    void Add(SkinDataPack row) {
        auto group = Find(row.ShoeName);
        if (group == groups.end()) {
            groups.emplace_back(row.ShoeName, std::vector<SkinDataPack>{});
            group = std::prev(groups.end());
        }
        group->second.push_back(std::move(row));
    }

    /// The rows of `shoe`; raises std::out_of_range when it has none.
    [[nodiscard]] const std::vector<SkinDataPack>& at(const std::string& shoe) const {
        auto group = Find(shoe);
        if (group == groups.end()) throw std::out_of_range("no saved skins of shoe " + shoe);
        return group->second;
    }
    [[nodiscard]] std::size_t count(const std::string& shoe) const { return Find(shoe) == groups.end() ? 0 : 1; }
    [[nodiscard]] std::size_t size() const { return groups.size(); }
    [[nodiscard]] bool empty() const { return groups.empty(); }
    [[nodiscard]] auto begin() const { return groups.begin(); }
    [[nodiscard]] auto end() const { return groups.end(); }

private:
    [[nodiscard]] std::vector<Group>::const_iterator Find(const std::string& shoe) const {
        return std::find_if(groups.begin(), groups.end(), [&](const Group& group) { return group.first == shoe; });
    }
    [[nodiscard]] std::vector<Group>::iterator Find(const std::string& shoe) {
        return std::find_if(groups.begin(), groups.end(), [&](const Group& group) { return group.first == shoe; });
    }

    std::vector<Group> groups;
};

} // namespace Quorlan::Tapstride::SQL
