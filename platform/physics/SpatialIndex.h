#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace platform {

// The broad phase: a track runs thousands of metres along z and a few across, so shapes are
// filed in buckets of z. A query visits the buckets its z range covers, and so costs what lies
// near it, not the whole track. Shapes longer than many buckets are kept aside and always
// visited.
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
        const auto end = buckets_.upper_bound(BucketOf(zMax));
        for (auto it = buckets_.lower_bound(BucketOf(zMin)); it != end; ++it)
            for (int slot : it->second) once(slot);
    }

  private:
    struct Span {
        int first;
        int last;
        bool wide;
        bool operator==(const Span&) const = default;
    };
    static int BucketOf(double z);
    static Span SpanOf(const Aabb& bounds);
    void Add(int slot, const Span& span);
    void Drop(int slot, const Span& span);
    uint32_t NextStamp();

    std::map<int, std::vector<int>> buckets_;
    std::vector<int> wide_;
    std::vector<uint32_t> stamps_;
    uint32_t stamp_ = 0;
};

}  // namespace platform
