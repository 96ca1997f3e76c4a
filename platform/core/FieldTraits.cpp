/*
 * Reads the field types that need more than one JSON value: float groups, curves and rotations.
 * The curve and quaternion readers share ReadFloats, which accepts a list by position or an object
 * by member name. They parse into locals and assign the field at the end, so a rejected value
 * leaves it untouched.
 */
#include "platform/core/FieldTraits.h"

#include <optional>
#include <string>

#include "platform/math/Rotation.h"

namespace platform {
namespace {

// Lets ReadWrapMode find these members by name through EnumParse.
[[maybe_unused]] const bool wrapModeRegistered =
    RegisterEnum<WrapMode>("WrapMode", {{"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}});

}  // namespace

namespace detail {

// Members the value omits keep what the caller put in out: [1, 2] read with a count of 3 leaves
// out[2] alone. On failure the earlier elements may already be written, so callers pass a scratch
// array.
bool ReadFloats(const nlohmann::json& value, float* out, int count, const char* const* names,
                FieldContext& context) {
    if (value.is_array()) {
        if (value.size() > size_t(count)) {
            context.ReportError("too many components");
            return false;
        }
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                context.ReportError("expected numbers");
                return false;
            }
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (value.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = value.find(names[i]);
            if (it == value.end()) continue;
            if (!it->is_number()) {
                context.ReportError("expected numbers");
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    context.ReportError("expected a list or an object of numbers");
    return false;
}

// Appends to keys as it goes, so after a false return the list may hold the keys before the bad
// one. A key {"time": 1, "value": 2} becomes 1, 2, 0, 0.
bool ReadKeys(const nlohmann::json& value, std::vector<Keyframe>& keys, FieldContext& context) {
    if (!value.is_array()) {
        context.ReportError("expected a list of curve keys");
        return false;
    }
    static const char* const names[] = {"time", "value", "inTangent", "outTangent"};
    for (const auto& key : value) {
        if (!key.is_object()) {
            context.ReportError("expected a curve key object");
            return false;
        }
        float members[4] = {0.f, 0.f, 0.f, 0.f};
        if (!ReadFloats(key, members, 4, names, context)) return false;
        keys.push_back(Keyframe{members[0], members[1], members[2], members[3]});
    }
    return true;
}

// A missing member counts as success and leaves mode as it was; false means an error has been
// reported. Text is looked up among the registered names, while an integer is cast directly.
bool ReadWrapMode(const nlohmann::json& curve, const char* name, WrapMode& mode,
                  FieldContext& context) {
    auto it = curve.find(name);
    if (it == curve.end()) return true;
    std::optional<WrapMode> parsed;
    if (it->is_string())
        parsed = EnumParse<WrapMode>(it->get<std::string>());
    else if (it->is_number_integer())
        parsed = static_cast<WrapMode>(it->get<int>());
    if (!parsed)
        context.ReportError(std::string("unknown curve ") + name);
    else
        mode = *parsed;
    return parsed.has_value();
}

}  // namespace detail

void FieldTraits<AnimationCurve>::Read(const nlohmann::json& value, AnimationCurve& field,
                                       FieldContext& context) {
    AnimationCurve curve;
    std::vector<Keyframe> keys;
    if (value.is_object()) {
        auto list = value.find("keys");
        if (list != value.end() && !detail::ReadKeys(*list, keys, context)) return;
        // Starting from the new curve's own modes gives an omitted mode the default, not the one
        // the field had before.
        WrapMode pre = curve.PreWrapMode();
        WrapMode post = curve.PostWrapMode();
        if (!detail::ReadWrapMode(value, "preWrapMode", pre, context) ||
            !detail::ReadWrapMode(value, "postWrapMode", post, context))
            return;
        curve.SetPreWrapMode(pre);
        curve.SetPostWrapMode(post);
    } else if (!detail::ReadKeys(value, keys, context)) {
        return;
    }
    curve.SetKeys(std::move(keys));
    field = std::move(curve);
}

void FieldTraits<Quaternion>::Read(const nlohmann::json& value, Quaternion& field,
                                   FieldContext& context) {
    // The presence of "w" alone decides the form: {"y": 90} is read as Euler degrees, {"y": 0,
    // "w": 1} as a quaternion.
    if (value.is_object() && value.contains("w")) {
        static const char* const names[] = {"x", "y", "z", "w"};
        // Starts from the current rotation, so components left out are kept. The constructor takes
        // w first, hence q[3] leads below.
        float q[4] = {field.x, field.y, field.z, field.w};
        if (detail::ReadFloats(value, q, 4, names, context))
            field = Quaternion(q[3], q[0], q[1], q[2]);
        return;
    }
    static const char* const names[] = {"x", "y", "z"};
    // Angles left out are zero and do not come from the current rotation: [0, 90] means 0, 90, 0.
    float e[3] = {0.f, 0.f, 0.f};
    if (!detail::ReadFloats(value, e, 3, names, context)) return;
    field = Euler(Vector3(e[0], e[1], e[2]));
}

}  // namespace platform
