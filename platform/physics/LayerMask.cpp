/*
 * Turns layer names into mask bits and back, and reads a mask from authored JSON. The names live
 * in the current PhysicsSystem, which is fetched again for each lookup, so nothing is cached here.
 * Without one, a lookup logs an error and yields -1 or an empty string, and naming a layer does
 * nothing.
 */
#include "platform/physics/LayerMask.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {
namespace {

PhysicsSystem* Layers() {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) Log::Error("[LayerMask] layer names need a running engine");
    return system;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    PhysicsSystem* system = Layers();
    return system ? system->LayerOf(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    PhysicsSystem* system = Layers();
    return system ? system->LayerName(layer) : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Default" (0) and "UI" (5) give 1 | 32 = 33; a repeated name sets the same bit again.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= int(1u << layer);
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (PhysicsSystem* system = Layers()) system->SetLayerName(layer, std::move(name));
}

void FieldTraits<LayerMask>::Read(const nlohmann::json& value, LayerMask& field,
                                  FieldContext& context) {
    if (value.is_number_integer()) {
        field.value = int(value.get<long long>());
        return;
    }
    if (!value.is_array()) {
        context.ReportError("expected a layer mask number or a list of layer names");
        return;
    }
    // Gathered in a local so that an unknown name leaves the field untouched; an empty list gives
    // 0.
    int mask = 0;
    for (const auto& name : value) {
        const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            context.ReportError("unknown layer " + name.dump());
            return;
        }
        mask |= int(1u << layer);
    }
    field.value = mask;
}

}  // namespace platform
