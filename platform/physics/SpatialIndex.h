#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace platform {

// The broad phase: a track runs thousands of metres along z and a few across, so shapes are
// filed in buckets of z. A query visits the buckets its z range covers, and so costs what lies
// near it, not the whole track. The buckets lie in one array from the lowest to the highest in
// use, so a query finds its first bucket at once. Shapes longer than many buckets, or beyond
// some hundred kilometres (broken coordinates included), are kept aside and always visited.
class SpatialIndex {
  public:
    static constexpr double kBucketLength = 4.0;

    void Insert(int slot, const Aabb& bounds);
    // Files an inserted slot by its new bounds.
    void Update(int slot, const Aabb& bounds);
    void Remove(int slot);

    // Calls visit(slot) once for every slot filed in [zMin, zMax]; the caller tests bounds.
    template <class Visit>
    void Query(double zMin, double zMax, Visit&& visit) {
        // The wide slots, then the buckets the range covers. Wide slots lie in no bucket and a
        // slot lies in a bucket once: only a range over several buckets can meet a slot twice.
        int first = 0, last = -1;
        if (!(zMax < zMin)) {
            first = std::max(BucketOf(zMin), base_);
            last = std::min(BucketOf(zMax), base_ + int(buckets_.size()) - 1);
        }
        const bool several = first < last;
        const uint32_t stamp = several ? NextStamp() : 0;
        auto each = [&](const std::vector<int>& slots) {
            for (int slot : slots) {
                if (several) {
                    if (stamps_[size_t(slot)] == stamp) continue;
                    stamps_[size_t(slot)] = stamp;
                }
                visit(slot);
            }
        };
        each(wide_);
        for (int bucket = first; bucket <= last; ++bucket) each(buckets_[size_t(bucket - base_)]);
    }

  private:
    struct Span {
        int first;
        int last;
        bool wide;
        bool operator==(const Span&) const = default;
    };
    // Keeps bucket numbers of far-off or broken coordinates inside int range.
    static constexpr double kBucketLimit = 1 << 29;
    // Inline: every query and every move asks it twice. The floor of z / kBucketLength, by
    // truncation (in range, so exact) and a step down for negative fractions.
    static int BucketOf(double z) {
        const double bucket = z / kBucketLength;
        if (!(bucket > -kBucketLimit)) return int(-kBucketLimit);  // also NaN
        if (bucket >= kBucketLimit) return int(kBucketLimit);
        const int truncated = int(bucket);
        return truncated - int(double(truncated) > bucket);
    }
    static Span SpanOf(const Aabb& bounds);
    void Cover(const Span& span);
    void Add(int slot, const Span& span);
    void Drop(int slot, const Span& span);
    uint32_t NextStamp();

    // buckets_[i] holds bucket base_ + i.
    std::vector<std::vector<int>> buckets_;
    int base_ = 0;
    std::vector<int> wide_;
    std::vector<uint32_t> stamps_;
    // Where each inserted slot is filed.
    std::vector<Span> spans_;
    uint32_t stamp_ = 0;
};

}  // namespace platform
