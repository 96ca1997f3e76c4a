#pragma once

#include <deque>

#include "platform/math/MathTypes.h"
#include "platform/render/Renderer.h"

namespace platform {

// A ribbon left behind a moving object: while emitting, the object's position is sampled
// after each frame's LateUpdate once it has moved minVertexDistance, and each point fades
// after `time` seconds.
class TrailRenderer : public Renderer {
    PLATFORM_TYPE(TrailRenderer, Renderer)

    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    int positionCount() const { return int(points_.size()); }
    // Oldest first; zero out of range.
    Vector3 GetPosition(int index) const;
    // Drops every point; the trail starts again from where the object is.
    void Clear() { points_.clear(); }

    // Driven by the render system.
    void Advance();

  private:
    struct Point {
        Vector3 position;
        double time;
    };
    friend void DescribeFields(TypeBuilder<TrailRenderer>& type);

    bool emitting_ = true;
    float time_ = 5.f;
    float minVertexDistance_ = 0.1f;
    std::deque<Point> points_;
};

}  // namespace platform
