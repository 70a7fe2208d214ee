#pragma once
// The components one pass of the frame calls (frame, physics or late ticks, or first frames), in the
// order they were attached, holding only those the pass has business with. Components come and go as
// they are enabled, disabled and destroyed, also while the pass runs:
//   - one that joins behind the pass's current place is visited in this pass, one that joins before
//     it waits for the next (as if every component stood in one fixed row and was skipped while off);
//   - one that leaves is not visited any more; its place is cleared and given up after the pass;
//   - components attached after the pass began are not visited by it (Run's `before`).

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class TickList {
  public:
    // Serial numbers give the attach order; each component has its own.
    void Insert(Component* c, std::uint64_t serial) {
        auto it = Find(serial);
        if (it != entries_.end() && it->serial == serial) {
            it->component = c;  // left and came back during the pass
            return;
        }
        const auto at = static_cast<std::size_t>(it - entries_.begin());
        entries_.insert(it, {serial, c});
        if (running_ && at <= cursor_) ++cursor_;
    }

    void Remove(std::uint64_t serial) {
        auto it = Find(serial);
        if (it == entries_.end() || it->serial != serial) return;
        if (running_) {
            it->component = nullptr;
            holes_ = true;
        } else {
            entries_.erase(it);
        }
    }

    // Calls visit(Component&) for each member attached before serial `before`.
    template <class Visit>
    void Run(std::uint64_t before, Visit&& visit) {
        running_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            const Entry e = entries_[cursor_];
            if (e.serial >= before) break;
            if (e.component != nullptr) visit(*e.component);
        }
        running_ = false;
        if (holes_) {
            std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
            holes_ = false;
        }
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        std::uint64_t serial;
        Component* component;
    };
    std::vector<Entry>::iterator Find(std::uint64_t serial) {
        return std::lower_bound(entries_.begin(), entries_.end(), serial,
                                [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    }

    std::vector<Entry> entries_;
    std::size_t cursor_ = 0;
    bool running_ = false;
    bool holes_ = false;
};

}  // namespace platform
