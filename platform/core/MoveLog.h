#pragma once

#include <vector>

namespace platform {

class Transform;

// The transforms that changed since their watcher last looked, each filed once however often it
// moved, so that the watcher (the physics) reads again only what moved instead of everything it
// holds. A transform files itself from its change notice and takes itself out when it dies; the
// watcher must outlive the transforms that report to it. Nothing here throws beyond allocation.
class MoveLog {
  public:
    MoveLog() = default;
    MoveLog(const MoveLog&) = delete;
    MoveLog& operator=(const MoveLog&) = delete;

    // Files `moved` unless it is filed already.
    void Add(Transform& moved);
    // Takes out a transform that goes away before the watcher looked.
    void Remove(Transform& gone);
    // Empties the log, then calls visit(transform) for each that was filed (in no set order); a
    // transform moved during the visit is filed anew.
    template <class Visit>
    void Drain(Visit&& visit) {
        // The two buffers trade places so that draining, once per query, allocates nothing.
        std::vector<Transform*> taken = std::move(entries_);
        entries_ = std::move(spare_);
        entries_.clear();
        for (Transform* t : taken) Unfile(*t);
        for (Transform* t : taken) visit(*t);
        taken.clear();
        spare_ = std::move(taken);
    }

  private:
    static void Unfile(Transform& transform);

    std::vector<Transform*> entries_;
    std::vector<Transform*> spare_;
};

}  // namespace platform
