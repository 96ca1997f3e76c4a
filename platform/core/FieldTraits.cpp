#include "platform/core/FieldTraits.h"

#include "platform/math/Rotation.h"

namespace platform {
namespace detail {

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

}  // namespace detail

void FieldTraits<Quaternion>::Read(const nlohmann::json& value, Quaternion& field,
                                   FieldContext& context) {
    if (value.is_object() && value.contains("w")) {
        static const char* const names[] = {"x", "y", "z", "w"};
        float q[4] = {field.x, field.y, field.z, field.w};
        if (detail::ReadFloats(value, q, 4, names, context)) field = Quaternion(q[3], q[0], q[1], q[2]);
        return;
    }
    static const char* const names[] = {"x", "y", "z"};
    float e[3] = {0.f, 0.f, 0.f};
    if (!detail::ReadFloats(value, e, 3, names, context)) return;
    field = Euler(Vector3(e[0], e[1], e[2]));
}

}  // namespace platform
