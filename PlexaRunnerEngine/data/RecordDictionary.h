#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PlexaRunnerEngine {

// The records of a list record by id, enumerated in the order their ids were first filed;
// filing an id again replaces its record in place.
template <class T>
class RecordDictionary {
  public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    void Set(const std::string& id, std::shared_ptr<T> record) {
        auto [it, added] = index_.try_emplace(id, entries_.size());
        if (added)
            entries_.emplace_back(id, std::move(record));
        else
            entries_[it->second].second = std::move(record);
    }
    // None for an unknown id.
    std::shared_ptr<T> Find(const std::string& id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace PlexaRunnerEngine
