#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace platform {

class MoveLog;

enum class Space : int { World = 0, Self = 1 };

// Position, rotation and scale relative to the parent, with ordered children.
class Transform : public Component {
    PLATFORM_TYPE(Transform, Component)

    ~Transform() override;

    bool ReceivesUpdates() const override { return false; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const { return Vector3(localToWorldMatrix()[3]); }
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path "a/b" below this transform.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0, 1, 0));

    // Kept until this transform or an ancestor moves; read inline, as colliders and queries ask
    // for it many times a frame.
    Matrix4x4 localToWorldMatrix() const {
        if (cachedVersion_ != version_) ComposeWorld();
        return cachedWorld_;
    }
    Matrix4x4 worldToLocalMatrix() const;

    // Changes whenever this transform's world pose may have changed (its own or an
    // ancestor's change), so dependants such as colliders can resynchronise cheaply.
    uint64_t version() const { return version_; }
    // The newest version given to any transform: while it stays the same, nothing has moved.
    static uint64_t LatestVersion();
    // Changes (never to 0) whenever a transform with a component or a child beside it is given
    // another parent: what a search up the hierarchy from a component found holds while it
    // stays the same. A bare new object parented (as every copy is) changes no such search.
    static uint64_t ParentingVersion();
    // Files this transform in `log` whenever its world pose changes (the physics watches the
    // transforms that carry colliders this way); `log` must outlive it. `note` is the watcher's
    // own number for this transform, read back by moveNote(): -1 when it has none.
    void ReportMovesTo(MoveLog& log, int note = -1) {
        moveLog_ = &log;
        moveNote_ = note;
    }
    int moveNote() const { return moveNote_; }

    // Copies the local pose (used when a transform is replaced by a derived kind).
    void CopyPoseFrom(const Transform& other);

  protected:
    // Called after the world pose of this transform changed.
    virtual void OnTransformChanged() {}

  private:
    friend class World;
    friend class GameObject;
    friend class MoveLog;
    void MarkChanged();
    void ComposeWorld() const;
    std::vector<Transform*>& Siblings() const;
    // Takes it out of its parent's children (or its scene's roots), order of the rest kept.
    void LeaveSiblings();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    MoveLog* moveLog_ = nullptr;
    // Where it stands in moveLog_ while filed there, else -1.
    int moveLogSlot_ = -1;
    int moveNote_ = -1;
    mutable uint64_t cachedVersion_ = ~uint64_t(0);
    mutable Matrix4x4 cachedWorld_{1.f};
};

}  // namespace platform
