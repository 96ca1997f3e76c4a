#pragma once

#include <memory>
#include <string>

namespace platform {

class Object;
class TypeInfo;

// Shared between an object and every Ref to it; cleared when the object dies, so a Ref to a
// destroyed object reads empty instead of dangling.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of everything the engine owns: scene objects, components and loaded assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
