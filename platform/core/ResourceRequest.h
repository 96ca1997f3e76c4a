#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/loop/AsyncOperation.h"

namespace platform {

class TypeInfo;

// An asset asked for with Resources::LoadAsync: it loads on a later frame than the one it was
// asked in, then `asset()` is what loaded (null when nothing loads at that path).
class ResourceRequest : public AsyncOperation {
  public:
    ResourceRequest(const TypeInfo& type, std::string path, int frame)
        : type_(type), path_(std::move(path)), frame_(frame) {}

    bool IsDone() const override { return done_; }
    Object* asset() const { return asset_.Get(); }

    const TypeInfo& type() const { return type_; }
    const std::string& path() const { return path_; }
    // The frame it was asked in.
    int frame() const { return frame_; }
    void Finish(Object* asset) {
        asset_ = Ref<Object>(asset);
        done_ = true;
    }

  private:
    const TypeInfo& type_;
    std::string path_;
    int frame_;
    Ref<Object> asset_;
    bool done_ = false;
};

}  // namespace platform
