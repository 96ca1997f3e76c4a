/*
 * Forwards each static call to one shared RandomSource, so seeding or restoring the state affects
 * every caller's later draws.
 */
#include "platform/math/Random.h"

namespace platform {

RandomSource& Random::Global() {
    // Built on first use, so a draw during another file's static initialisation still finds it
    // constructed.
    static RandomSource source;
    return source;
}

void Random::InitState(int seed) {
    Global().InitState(seed);
}
Random::State Random::GetState() {
    return Global().GetState();
}
void Random::SetState(const State& state) {
    Global().SetState(state);
}
float Random::Value() {
    return Global().Value();
}
float Random::Range(float min, float max) {
    return Global().Range(min, max);
}
int Random::Range(int min, int max) {
    return Global().Range(min, max);
}
Vector2 Random::InsideUnitCircle() {
    return Global().InsideUnitCircle();
}
Vector3 Random::InsideUnitSphere() {
    return Global().InsideUnitSphere();
}
Vector3 Random::OnUnitSphere() {
    return Global().OnUnitSphere();
}

}  // namespace platform
