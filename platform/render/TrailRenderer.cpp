/*
 * Records an object's path as a queue of time-stamped points, oldest first. Advance drops expired
 * points before it may add one, so the trail goes on fading while emission is off.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

namespace platform {

void DescribeFields(TypeBuilder<TrailRenderer>& type) {
    type.Field("emitting", &TrailRenderer::emitting_);
    type.Field("time", &TrailRenderer::time_);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance_);
}

PLATFORM_REGISTER(TrailRenderer, "TrailRenderer") {
    DescribeFields(type);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.f);
    return points_[size_t(index)].position;
}

void TrailRenderer::Advance() {
    if (!isActiveAndEnabled()) return;
    const double now = Time::time();
    while (!points_.empty() && now - points_.front().time >= time_) points_.pop_front();
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    // Measured from the last kept point, not the last frame, so slow movement adds up: at 0.04 a
    // frame in a straight line, the default 0.1 is reached every third frame.
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

}  // namespace platform
