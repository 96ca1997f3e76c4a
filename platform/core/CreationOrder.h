#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// The objects of one search index (a type, a name, a tag) in creation order, that is by
// instance id. The objects that come and go most are the newest (shots, effects): filing one
// newer than all is an append, and one that leaves becomes a hole that readers pass over, so
// neither allocates. Holes at the end go at once, the others when they are half the list.
// Filing an id again replaces its entry; removing one not filed does nothing.
template <class T>
class CreationOrder {
  public:
    void Add(int id, T* item) {
        if (entries_.empty() || entries_.back().first < id) {
            entries_.emplace_back(id, item);
            return;
        }
        const auto at = Find(id);
        if (at == entries_.end() || at->first != id) {
            entries_.insert(at, {id, item});
            return;
        }
        if (!at->second) --holes_;
        at->second = item;
    }

    void Remove(int id) {
        const auto at = Find(id);
        if (at == entries_.end() || at->first != id || !at->second) return;
        at->second = nullptr;
        ++holes_;
        while (!entries_.empty() && !entries_.back().second) {
            entries_.pop_back();
            --holes_;
        }
        if (holes_ * 2 > entries_.size()) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.second; });
            holes_ = 0;
        }
    }

    // Calls visit(item) for each filed item, oldest first, until visit returns false. The
    // index must not change meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Entry& entry : entries_)
            if (entry.second && !visit(entry.second)) return;
    }

  private:
    using Entry = std::pair<int, T*>;
    typename std::vector<Entry>::iterator Find(int id) {
        return std::lower_bound(entries_.begin(), entries_.end(), id,
                                [](const Entry& entry, int key) { return entry.first < key; });
    }

    std::vector<Entry> entries_;
    size_t holes_ = 0;
};

}  // namespace platform
