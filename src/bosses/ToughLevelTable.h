#pragma once
// What the three difficulty tables share: one dictionary of values per level, and the rule that
// selecting a level copies that level's value of every key into the table's field of that key,
// in the table's key order.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tough_level {

// One key of a table and the field it fills.
template <class Table>
struct Field {
    std::string_view key;
    int Table::*field;
};

// Copies `dict`'s value of every key onto its field, in key order. A key missing from the
// dictionary leaves its field as it is.
template <class Table>
void Apply(Table& table, std::span<const Field<Table>> fields,
           const std::unordered_map<std::string, int>& dict) {
    for (const Field<Table>& f : fields) {
        auto it = dict.find(std::string(f.key));
        if (it != dict.end()) table.*(f.field) = it->second;
    }
}

}  // namespace tough_level
