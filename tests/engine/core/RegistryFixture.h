#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine::testing {

// A fresh engine per test, with the game-mode events heard as "started:<mode>" and
// "finished:<mode>" in Calls(). Every scene object is switched off before the world goes, so
// whatever listens to class-level events lets go of them.
class RegistryFixture : public ::testing::Test {
  protected:
    // The packaged resources, or a folder of the test's own.
    explicit RegistryFixture(std::filesystem::path resources = {});
    ~RegistryFixture() override;

    // A new active object holding a T, its fields set by `setup` before it wakes.
    template <class T>
    T* CreateAwake(const std::string& name, const std::function<void(T&)>& setup = {}) {
        platform::GameObject* object = world.Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        if (setup) setup(*component);
        object->SetActive(true);
        return component;
    }

    platform::testing::TestWorld world;

  private:
    int startedToken_;
    int finishedToken_;
};

}  // namespace PlexaRunnerEngine::testing
