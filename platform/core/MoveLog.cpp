/*
 * Stores each transform's log index in the transform itself, with -1 for not filed, so adding and
 * removing need no search.
 */
#include "platform/core/MoveLog.h"

#include "platform/core/Transform.h"

namespace platform {

void MoveLog::Add(Transform& moved) {
    if (moved.moveLogSlot_ >= 0) return;
    moved.moveLogSlot_ = int(entries_.size());
    entries_.push_back(&moved);
}

void MoveLog::Remove(Transform& gone) {
    if (gone.moveLogSlot_ < 0) return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B. If `gone` is itself last,
    // the closing -1 must come after the slot is copied.
    Transform* last = entries_.back();
    entries_[size_t(gone.moveLogSlot_)] = last;
    last->moveLogSlot_ = gone.moveLogSlot_;
    entries_.pop_back();
    gone.moveLogSlot_ = -1;
}

void MoveLog::Unfile(Transform& transform) {
    transform.moveLogSlot_ = -1;
}

}  // namespace platform
