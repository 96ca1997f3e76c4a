/*
 * Files shapes by the buckets of z they cover, so that a query need only visit those near it. Each
 * slot's span is kept in spans_, and Drop finds a slot again only through the span it was filed
 * under. A slot therefore has to be inserted before it is updated or removed.
 */
#include "platform/physics/SpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Beyond this many buckets a shape goes to the always-visited list.
constexpr int kMaxSpan = 64;
// So does one reaching beyond this bucket either way: the array stays a few megabytes at most.
constexpr int kFarBucket = 1 << 16;

void Erase(std::vector<int>& slots, int slot) {
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it != slots.end()) slots.erase(it);
}

}  // namespace

// With buckets 4 long, a shape from z = 2 to z = 9 covers buckets 0 to 2. Inverted bounds count as
// wide, since a loop from first to last would file them nowhere.
SpatialIndex::Span SpatialIndex::SpanOf(const Aabb& bounds) {
    const int first = BucketOf(bounds.min.z), last = BucketOf(bounds.max.z);
    const bool far = first < -kFarBucket || last > kFarBucket;
    return {first, last, far || last - first >= kMaxSpan || last < first};
}

void SpatialIndex::Insert(int slot, const Aabb& bounds) {
    if (stamps_.size() <= size_t(slot)) {
        stamps_.resize(size_t(slot) + 1, 0);
        spans_.resize(size_t(slot) + 1);
    }
    spans_[size_t(slot)] = SpanOf(bounds);
    Add(slot, spans_[size_t(slot)]);
}

void SpatialIndex::Update(int slot, const Aabb& bounds) {
    const Span after = SpanOf(bounds);
    Span& filed = spans_[size_t(slot)];
    // Most of the cost of a small move is saved here: while the span is the same, no list is
    // touched.
    if (filed == after) return;
    Drop(slot, filed);
    filed = after;
    Add(slot, after);
}

void SpatialIndex::Remove(int slot) {
    Drop(slot, spans_[size_t(slot)]);
}

void SpatialIndex::Add(int slot, const Span& span) {
    if (span.wide) {
        wide_.push_back(slot);
        return;
    }
    Cover(span);
    for (int bucket = span.first; bucket <= span.last; ++bucket)
        buckets_[size_t(bucket - base_)].push_back(slot);
}

// Grows the array to reach the span's buckets; emptied buckets stay for the next shape.
void SpatialIndex::Cover(const Span& span) {
    // With base_ 10 and a span starting at 7, three empty buckets go in front and base_ becomes 7,
    // so bucket 10 moves from index 0 to 3.
    if (buckets_.empty()) base_ = span.first;
    if (span.first < base_) {
        buckets_.insert(buckets_.begin(), size_t(base_ - span.first), {});
        base_ = span.first;
    }
    if (span.last - base_ >= int(buckets_.size())) buckets_.resize(size_t(span.last - base_ + 1));
}

void SpatialIndex::Drop(int slot, const Span& span) {
    if (span.wide) {
        Erase(wide_, slot);
        return;
    }
    const int first = std::max(span.first, base_);
    const int last = std::min(span.last, base_ + int(buckets_.size()) - 1);
    for (int bucket = first; bucket <= last; ++bucket)
        Erase(buckets_[size_t(bucket - base_)], slot);
}

uint32_t SpatialIndex::NextStamp() {
    if (++stamp_ == 0) {
        // Stamp 0 marks a slot not yet visited. When the counter wraps, old stamps are wiped so
        // that none can match a new query and hide its slot.
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

}  // namespace platform
