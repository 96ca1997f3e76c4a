#include "platform/physics/SpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Beyond this many buckets a shape goes to the always-visited list.
constexpr int kMaxSpan = 64;
// Keeps bucket numbers of far-off or broken coordinates inside int range.
constexpr double kBucketLimit = 1 << 29;

void Erase(std::vector<int>& slots, int slot) {
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it != slots.end()) slots.erase(it);
}

}  // namespace

int SpatialIndex::BucketOf(double z) {
    const double bucket = std::floor(z / kBucketLength);
    if (!(bucket > -kBucketLimit)) return int(-kBucketLimit);  // also NaN
    return int(std::min(bucket, kBucketLimit));
}

SpatialIndex::Span SpatialIndex::SpanOf(const Aabb& bounds) {
    const int first = BucketOf(bounds.min.z), last = BucketOf(bounds.max.z);
    return {first, last, last - first >= kMaxSpan || last < first};
}

void SpatialIndex::Insert(int slot, const Aabb& bounds) {
    if (stamps_.size() <= size_t(slot)) stamps_.resize(size_t(slot) + 1, 0);
    Add(slot, SpanOf(bounds));
}

void SpatialIndex::Update(int slot, const Aabb& from, const Aabb& to) {
    const Span before = SpanOf(from), after = SpanOf(to);
    if (before == after) return;
    Drop(slot, before);
    Add(slot, after);
}

void SpatialIndex::Remove(int slot, const Aabb& bounds) {
    Drop(slot, SpanOf(bounds));
}

void SpatialIndex::Add(int slot, const Span& span) {
    if (span.wide) {
        wide_.push_back(slot);
        return;
    }
    for (int bucket = span.first; bucket <= span.last; ++bucket) buckets_[bucket].push_back(slot);
}

void SpatialIndex::Drop(int slot, const Span& span) {
    if (span.wide) {
        Erase(wide_, slot);
        return;
    }
    for (int bucket = span.first; bucket <= span.last; ++bucket) {
        auto it = buckets_.find(bucket);
        if (it == buckets_.end()) continue;
        Erase(it->second, slot);
        if (it->second.empty()) buckets_.erase(it);
    }
}

uint32_t SpatialIndex::NextStamp() {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

}  // namespace platform
