#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Probe.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/testing/TempDataFolder.h"

namespace platform::testing {

// A resource root of the test's own, removed afterwards.
class ResourceFolder {
  public:
    const std::filesystem::path& root() const { return folder_.Path(); }
    void Write(const std::string& relativePath, const std::string& text) const;

  private:
    TempDataFolder folder_;
};

enum class Weather : int { Sunny = 0, Stormy = 4 };

struct Stats {
    int level = 1;
    std::vector<std::string> tags;
};

// One field of every kind the format reads.
class Everything : public Behaviour {
    PLATFORM_TYPE(Everything, Behaviour)
    bool flag = false;
    int count = 7;
    float speed = 1.f;
    std::string label = "none";
    Weather weather = Weather::Sunny;
    Vector2 size{0, 0};
    Vector3 offset{0, 0, 0};
    Vector4 plane{0, 0, 0, 0};
    Color tint{1, 1, 1, 1};
    Quaternion turn{1, 0, 0, 0};
    Stats stats;
    std::vector<Stats> history;
    std::vector<int> numbers;
};

class Settings : public DataAsset {
    PLATFORM_TYPE(Settings, DataAsset)
    float speed = 1.f;
    std::string label;
    Ref<GameObject> model;
};

class OtherSettings : public DataAsset {
    PLATFORM_TYPE(OtherSettings, DataAsset)
};

// A transform of a derived kind with a field of its own, as a rect transform is.
class PanelTransform : public Transform {
    PLATFORM_TYPE(PanelTransform, Transform)
    Vector2 size{100, 100};
};

// References of every shape; records what its references read when it wakes.
class Linker : public Behaviour {
    PLATFORM_TYPE(Linker, Behaviour)
    static std::vector<std::string>& Seen();
    void Awake() override { Seen().push_back(name() + "->" + (target ? target->name() : "none")); }

    Ref<GameObject> target;
    Ref<Linker> peer;
    Ref<Transform> place;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> list;
    Ref<GameObject> prefab;
    Ref<Probe> prefabProbe;
    Ref<Settings> settings;
};

// Unloads every asset no live object holds as soon as it wakes, as a start-up that reads a
// text asset does.
class Unloader : public Behaviour {
    PLATFORM_TYPE(Unloader, Behaviour)
    void Awake() override;
};

}  // namespace platform::testing
