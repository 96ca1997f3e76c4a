/*
 * Builds small physics worlds for tests, advances them in whole frames and logs what the objects
 * in them hear. Trigger and collision callbacks both end in Record, which turns a message into one
 * line of text, so a test can compare plain lists in order of arrival. Collisions are also stored
 * whole.
 */
#include "PhysicsScene.h"

#include <algorithm>

#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"

namespace platform::testing {

std::vector<std::string> PhysicsRecorder::Changes() const {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.find("Stay") == std::string::npos) out.push_back(e);
    return out;
}

int PhysicsRecorder::Count(const std::string& event) const {
    return int(std::count(events.begin(), events.end(), event));
}

void PhysicsRecorder::Record(const std::string& message, Collider* other) {
    events.push_back(message + ":" + (other ? other->gameObject()->name() : std::string("null")));
}

void PhysicsRecorder::Keep(const std::string& message, const Collision& collision) {
    Record(message, collision.collider.Get());
    collisions.push_back(collision);
}

PhysicsScene::PhysicsScene() {
    Application::SetTargetFrameRate(50);
}

GameObject* PhysicsScene::Box(const std::string& name, Vector3 center, Vector3 size, Vector3 euler,
                              bool trigger) {
    GameObject* go = Create(name);
    go->transform()->SetPositionAndRotation(center, Euler(euler));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

GameObject* PhysicsScene::Floor(const std::string& name, float zFrom, float zTo, float top) {
    // Box takes a centre, so the slab, 1 thick, is lowered by half of that: from 0 to 20 with its
    // top at 0 it is centred at (0, -0.5, 10) and sized (10, 1, 20).
    return Box(name, {0.f, top - 0.5f, (zFrom + zTo) * 0.5f}, {10.f, 1.f, zTo - zFrom});
}

CharacterController* PhysicsScene::Hero(Vector3 position) {
    GameObject* go = Create("hero");
    go->transform()->SetPosition(position);
    auto* controller = go->AddComponent<CharacterController>();
    controller->SetCenter({0.f, 1.f, 0.f});
    go->AddComponent<PhysicsRecorder>();
    return controller;
}

void PhysicsScene::StepPhysics(int steps) {
    // The 1e-9 keeps rounding in the summed time from costing an extra frame. With zero steps the
    // end is already behind the clock and no frame runs.
    const double end = Time::fixedTime() + steps * double(Time::fixedDeltaTime()) - 1e-9;
    while (Time::fixedTime() < end) StepFrames(1);
}

}  // namespace platform::testing
