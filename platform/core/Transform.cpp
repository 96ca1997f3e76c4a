/*
 * Keeps a local pose per object and derives world values by walking up the parents. The pose
 * setters end in MarkChanged, which stamps the transform and its whole subtree with new numbers
 * from one shared counter; ComposeWorld stores the world matrix with the stamp it was built for.
 * World setters convert into the parent's space and then use the local setters. Parenting edits
 * ordered sibling lists, which belong to the parent or, for a root, to the World's list for its
 * scene.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/MoveLog.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"

namespace platform {

PLATFORM_REGISTER(Transform, "Transform") {}

namespace {

// One counter serves all transforms, so an unchanged LatestVersion means that none has been marked
// since. The increment is plain, so poses must be changed from one thread at a time.
uint64_t& VersionCounter() {
    static uint64_t version = 0;
    return version;
}

uint64_t NextVersion() {
    return ++VersionCounter();
}

uint64_t& ParentingCounter() {
    static uint64_t version = 1;
    return version;
}

// A point is scaled, then turned, then moved: with scale 2 and position (5, 0, 0), the point (1,
// 0, 0) lands on (7, 0, 0). The shortcut needs a finite position because the full products would
// spread an infinity or NaN into other entries.
Matrix4x4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Neither turned nor scaled, as most moving objects: the same matrix without the products
    // (adding +0 turns a -0 into +0 as they do).
    if (rotation == Quaternion(1.f, 0.f, 0.f, 0.f) && scale == Vector3(1.f) &&
        std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) {
        Matrix4x4 matrix(1.f);
        matrix[3] = Vector4(position + Vector3(0.f), 1.f);
        return matrix;
    }
    return glm::translate(Matrix4x4(1.f), position) * glm::mat4_cast(rotation) *
           glm::scale(Matrix4x4(1.f), scale);
}

}  // namespace

uint64_t Transform::LatestVersion() {
    return VersionCounter();
}

uint64_t Transform::ParentingVersion() {
    return ParentingCounter();
}

Transform::~Transform() {
    // Keeps the log from holding on to a transform that no longer exists.
    if (moveLog_) moveLog_->Remove(*this);
}

// The hook runs before the children are stamped, so it still sees their old versions. It must not
// add or remove siblings of the transform it runs on, because the parent is looping over that
// list. The cost grows with the size of the subtree.
void Transform::MarkChanged() {
    version_ = NextVersion();
    if (moveLog_) moveLog_->Add(*this);
    OnTransformChanged();
    for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Keeps the stored rotation at unit length, so rounding from many small turns does not build
    // up and distort the matrix.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkChanged();
}

Vector3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::ComposeWorld() const {
    Matrix4x4 local = Compose(localPosition_, localRotation_, localScale_);
    cachedWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    cachedVersion_ = version_;
}

// Inverted anew on each call. It needs a scale without zeros all the way up, since a flattened
// axis has no inverse.
Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// With a parent at (10, 0, 0), unturned and of scale 2, the world position (14, 0, 0) is stored as
// local (2, 0, 0).
void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(position, 1.f))
                             : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // Takes the parent's turn off first: under a parent turned 90 degrees about Y, a world turn of
    // 120 about Y is stored as 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Euler(degrees));
}

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate for a turned
// child under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}

std::vector<Transform*>& Transform::Siblings() const {
    if (parent_) return parent_->children_;
    return World::Current().RootsOf(gameObject()->scene());
}

// Looked for from the end: the objects that come and go (shots, effects) are the newest, while
// a scene's roots may number thousands.
void Transform::LeaveSiblings() {
    auto& siblings = Siblings();
    const auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base lies one element past it, so stepping on by one before taking the
    // base lands on the match itself.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf also climbs through all ancestors, so this rules out a loop at any depth, which
    // would make the walks up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("[Transform] cannot parent " + go->name() + " under its own descendant");
        return;
    }
    int targetScene = parent ? parent->gameObject()->scene() : go->scene();
    // Scene 0 holds the templates; moves between two other scenes are allowed.
    if (targetScene != go->scene() && (targetScene == 0 || go->scene() == 0)) {
        Log::Error("[Transform] cannot move " + go->name() + " between a template and a scene");
        return;
    }
    // Read while the old parent is still linked, since all three depend on it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // The order matters: Siblings looks at the parent and the scene, so the transform must leave
    // its old list before either changes and join the new one after both have.
    LeaveSiblings();
    parent_ = parent;
    // An object with at most one component and no children does not raise the count, so
    // ParentingVersion does not reveal every move.
    if (go->components().size() > 1 || !children_.empty()) ++ParentingCounter();
    World& world = World::Current();
    if (targetScene != go->scene()) world.SetSceneOfSubtree(go, targetScene);
    Siblings().push_back(this);

    // Writes the fields directly so that the subtree is marked once, below. A world scale of 6
    // under a parent of scale 2 becomes 3; where the parent's scale is 0 the local scale becomes 0
    // instead of dividing by it.
    if (worldPositionStays) {
        localPosition_ = parent_
                             ? Vector3(parent_->worldToLocalMatrix() * Vector4(worldPosition, 1.f))
                             : worldPosition;
        localRotation_ =
            parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0.f ? worldScale[i] / parentScale[i] : 0.f;
    }
    MarkChanged();
    if (parent_ && parent_->gameObject()->assembling_)
        world.BeginAssembly(go);
    else
        world.RefreshActivation(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Log::Error("[Transform] child index out of range on " + gameObject()->name());
        return nullptr;
    }
    return children_[size_t(index)];
}

// Follows one name per level, taking the first child that matches and never going back to try a
// twin. An empty part, as in "" or after a trailing slash, looks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, when the list is one shorter: among 3 siblings an index of 5
    // becomes 2, the last place. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

void Transform::DetachChildren() {
    // Copied because each SetParent call removes an entry from children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr);
}

// Points take position, rotation and scale, directions only rotation, vectors rotation and scale.
// At position (5, 0, 0) with scale 2, (1, 0, 0) becomes (7, 0, 0), (1, 0, 0) and (2, 0, 0).
Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.f));
}
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.f));
}
Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const {
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.f));
}
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.f));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Compares the squared length, so a target closer than about 0.000001 units gives no usable
    // direction and leaves the rotation alone.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::CopyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // Taken over before MarkChanged so that this very change is logged; a log already set is kept.
    if (!moveLog_) moveLog_ = other.moveLog_;
    MarkChanged();
}

}  // namespace platform
