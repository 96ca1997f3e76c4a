#pragma once

#include <algorithm>
#include <cmath>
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
    void Update(int slot, const Aabb& from, const Aabb& to);
    void Remove(int slot, const Aabb& bounds);

    // Calls visit(slot) once for every slot filed in [zMin, zMax]; the caller tests bounds.
    template <class Visit>
    void Query(double zMin, double zMax, Visit&& visit) {
        const uint32_t stamp = NextStamp();
        auto once = [&](int slot) {
            if (stamps_[size_t(slot)] == stamp) return;
            stamps_[size_t(slot)] = stamp;
            visit(slot);
        };
        for (int slot : wide_) once(slot);
        if (zMax < zMin) return;
        const int first = std::max(BucketOf(zMin), base_);
        const int last = std::min(BucketOf(zMax), base_ + int(buckets_.size()) - 1);
        for (int bucket = first; bucket <= last; ++bucket)
            for (int slot : buckets_[size_t(bucket - base_)]) once(slot);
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
    // Inline: every query and every move asks it twice.
    static int BucketOf(double z) {
        const double bucket = std::floor(z / kBucketLength);
        if (!(bucket > -kBucketLimit)) return int(-kBucketLimit);  // also NaN
        return int(std::min(bucket, kBucketLimit));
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
    uint32_t stamp_ = 0;
};

}  // namespace platform
