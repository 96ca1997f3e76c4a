/*
 * Declares a test component that turns callbacks and two callable methods into text. Each passes a
 * label to Record, which puts the object's name before it and appends to the list from Calls. That
 * list lives as long as the process, so a test that compares the whole of it must clear it first.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform::testing {

// Records every lifecycle message it receives, as "<object>.<message>", into a shared list.
class Probe : public Behaviour {
    PLATFORM_TYPE(Probe, Behaviour)

    static std::vector<std::string>& Calls();

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void Ping() { Record("Ping"); }
    void Say(std::string word) { Record("Say:" + word); }

    int counter = 0;

  private:
    void Record(const std::string& message) { Calls().push_back(name() + "." + message); }
};

}  // namespace platform::testing
