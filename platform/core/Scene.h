#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;
struct SceneRecord;

// A loaded scene as the scene manager hands it out: a value naming the scene by handle. Name,
// path and build index stay readable after the scene is unloaded; isLoaded then reads false.
class Scene {
  public:
    Scene() = default;
    explicit Scene(const SceneRecord& record);

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    // The resource path of its file ("Scenes/Gameplay").
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

  private:
    int handle_ = 0;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
};

}  // namespace platform
