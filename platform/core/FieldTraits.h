#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EnumInfo.h"
#include "platform/core/FieldContext.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/MathTypes.h"

namespace platform {

namespace detail {
template <class T>
void VisitFieldReferences(const T& field, FieldContext& context);
}  // namespace detail

// How one editor field type is read from authored JSON, copied by Instantiate and searched for
// the objects it references (VisitReferences hands each to `context.Remap`, changing nothing;
// a traits type without it is searched through a copy). A value of the wrong shape is reported
// and leaves the field's default. The primary template handles nested records: types whose
// fields are registered with PLATFORM_REGISTER.
template <class T, class = void>
struct FieldTraits {
    static void Read(const nlohmann::json& value, T& field, FieldContext& context) {
        if (!value.is_object()) {
            context.ReportError("expected an object for a nested record");
            return;
        }
        TypeOf<T>().ForEachRecordField(&field, [&](const FieldInfo& info, void* instance) {
            auto it = value.find(info.name);
            if (it != value.end()) info.read(instance, *it, context);
        });
    }
    static void Copy(const T& source, T& target, FieldContext& context) {
        target = source;
        TypeOf<T>().ForEachRecordField(&target, [&](const FieldInfo& info, void* instance) {
            auto offset = static_cast<char*>(instance) - reinterpret_cast<char*>(&target);
            info.copy(reinterpret_cast<const char*>(&source) + offset, instance, context);
        });
    }
    static void VisitReferences(const T& field, FieldContext& context) {
        TypeOf<T>().ForEachRecordField(const_cast<T*>(&field),
                                       [&](const FieldInfo& info, void* instance) {
                                           info.visitReferences(instance, context);
                                       });
    }
};

namespace detail {
template <class T>
void CopyPlain(const T& source, T& target, FieldContext&) {
    target = source;
}
// For values that hold no reference.
template <class T>
void NoReferences(const T&, FieldContext&) {}
template <class T>
inline constexpr bool kIsHeldRecord = false;
template <class U>
inline constexpr bool kIsHeldRecord<std::shared_ptr<U>> = true;
bool ReadFloats(const nlohmann::json& value, float* out, int count, const char* const* names,
                FieldContext& context);
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static void Read(const nlohmann::json& value, bool& field, FieldContext& context) {
        if (value.is_boolean())
            field = value.get<bool>();
        else if (value.is_number_integer())
            field = value.get<long long>() != 0;
        else
            context.ReportError("expected a bool");
    }
    static void Copy(const bool& s, bool& t, FieldContext& c) { detail::CopyPlain(s, t, c); }
    static void VisitReferences(const bool& f, FieldContext& c) { detail::NoReferences(f, c); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& value, T& field, FieldContext& context) {
        if (value.is_number())
            field = value.get<T>();
        else
            context.ReportError("expected a number");
    }
    static void Copy(const T& s, T& t, FieldContext& c) { detail::CopyPlain(s, t, c); }
    static void VisitReferences(const T& f, FieldContext& c) { detail::NoReferences(f, c); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // By member name or by number.
    static void Read(const nlohmann::json& value, T& field, FieldContext& context) {
        if (value.is_number_integer()) {
            field = static_cast<T>(value.get<int>());
        } else if (value.is_string()) {
            auto parsed = EnumParse<T>(value.get<std::string>());
            if (parsed)
                field = *parsed;
            else
                context.ReportError("unknown enum member \"" + value.get<std::string>() + "\"");
        } else {
            context.ReportError("expected an enum member name or number");
        }
    }
    static void Copy(const T& s, T& t, FieldContext& c) { detail::CopyPlain(s, t, c); }
    static void VisitReferences(const T& f, FieldContext& c) { detail::NoReferences(f, c); }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const nlohmann::json& value, std::string& field, FieldContext& context) {
        if (value.is_string())
            field = value.get<std::string>();
        else
            context.ReportError("expected a text");
    }
    static void Copy(const std::string& s, std::string& t, FieldContext& c) {
        detail::CopyPlain(s, t, c);
    }
    static void VisitReferences(const std::string& f, FieldContext& c) {
        detail::NoReferences(f, c);
    }
};

// Vectors, quaternions and colours: [x, y, ...] or {"x": ...} / {"r": ...}.
template <class T>
struct VectorFieldTraits {
    static void Read(const nlohmann::json& value, T& field, FieldContext& context) {
        static const char* const xyzw[] = {"x", "y", "z", "w"};
        static const char* const rgba[] = {"r", "g", "b", "a"};
        constexpr bool isColor = std::is_same_v<T, Color>;
        constexpr int count = isColor ? 4 : int(sizeof(T) / sizeof(float));
        float values[4];
        for (int i = 0; i < count; ++i) values[i] = FloatAt(field, i);
        if (!detail::ReadFloats(value, values, count, isColor ? rgba : xyzw, context)) return;
        for (int i = 0; i < count; ++i) FloatAt(field, i) = values[i];
    }
    static void Copy(const T& s, T& t, FieldContext& c) { detail::CopyPlain(s, t, c); }
    static void VisitReferences(const T& f, FieldContext& c) { detail::NoReferences(f, c); }

  private:
    static float& FloatAt(T& v, int i) {
        if constexpr (std::is_same_v<T, Color>)
            return (&v.r)[i];
        else
            return v[i];
    }
};
template <>
struct FieldTraits<Vector2> : VectorFieldTraits<Vector2> {};
template <>
struct FieldTraits<Vector3> : VectorFieldTraits<Vector3> {};
template <>
struct FieldTraits<Vector4> : VectorFieldTraits<Vector4> {};
template <>
struct FieldTraits<Color> : VectorFieldTraits<Color> {};

template <>
struct FieldTraits<Quaternion> {
    // Authored as Euler degrees [x, y, z] or as {"x","y","z","w"}.
    static void Read(const nlohmann::json& value, Quaternion& field, FieldContext& context);
    static void Copy(const Quaternion& s, Quaternion& t, FieldContext& c) {
        detail::CopyPlain(s, t, c);
    }
    static void VisitReferences(const Quaternion& f, FieldContext& c) {
        detail::NoReferences(f, c);
    }
};

// Curves: a list of keys [{"time", "value", "inTangent", "outTangent"}, ...], or an object
// {"keys": [...], "preWrapMode": "Clamp", "postWrapMode": "Loop"}. Missing key members are 0.
template <>
struct FieldTraits<AnimationCurve> {
    static void Read(const nlohmann::json& value, AnimationCurve& field, FieldContext& context);
    static void Copy(const AnimationCurve& s, AnimationCurve& t, FieldContext& c) {
        detail::CopyPlain(s, t, c);
    }
    static void VisitReferences(const AnimationCurve& f, FieldContext& c) {
        detail::NoReferences(f, c);
    }
};

// References to objects or components: {"ref": id} inside the same file, {"asset": "path"}
// for a loaded asset, or null.
template <class U>
struct FieldTraits<Ref<U>> {
    static void Read(const nlohmann::json& value, Ref<U>& field, FieldContext& context) {
        context.ResolveReference(value, TypeOf<U>(), [&field](Object* object) {
            field = Ref<U>(dynamic_cast<U*>(object));
        });
    }
    static void Copy(const Ref<U>& source, Ref<U>& target, FieldContext& context) {
        Object* original = source.Get();
        target = Ref<U>(original ? dynamic_cast<U*>(context.Remap(original)) : nullptr);
    }
    static void VisitReferences(const Ref<U>& field, FieldContext& context) {
        if (Object* referenced = field.Get()) context.Remap(referenced);
    }
};

// A record held by reference (a registered record type): null for none, else its fields. A copy
// gets a record of its own, as a value field would.
template <class U>
struct FieldTraits<std::shared_ptr<U>> {
    static void Read(const nlohmann::json& value, std::shared_ptr<U>& field,
                     FieldContext& context) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        if (!value.is_object()) {
            context.ReportError("expected an object or null for a record");
            return;
        }
        auto record = std::make_shared<U>();
        FieldTraits<U>::Read(value, *record, context);
        field = std::move(record);
    }
    static void Copy(const std::shared_ptr<U>& source, std::shared_ptr<U>& target,
                     FieldContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        auto record = std::make_shared<U>();
        FieldTraits<U>::Copy(*source, *record, context);
        target = std::move(record);
    }
    static void VisitReferences(const std::shared_ptr<U>& field, FieldContext& context) {
        if (field) detail::VisitFieldReferences(*field, context);
    }
};

template <class U>
struct FieldTraits<std::vector<U>> {
    static void Read(const nlohmann::json& value, std::vector<U>& field, FieldContext& context) {
        if (!value.is_array()) {
            context.ReportError("expected a list");
            return;
        }
        if constexpr (detail::kIsHeldRecord<U>) {
            // Only records make the list: an element of another kind, null included, is
            // reported and left out, so that no user of the list meets an empty one.
            field.clear();
            for (size_t i = 0; i < value.size(); ++i) {
                if (value[i].is_object())
                    FieldTraits<U>::Read(value[i], field.emplace_back(), context);
                else
                    context.ReportError("element " + std::to_string(i) + " is " +
                                        value[i].type_name() + ", not a record: left out");
            }
        } else {
            // Sized first: deferred reference fix-ups keep pointing at stable elements.
            field.assign(value.size(), U{});
            for (size_t i = 0; i < value.size(); ++i)
                FieldTraits<U>::Read(value[i], field[i], context);
        }
    }
    static void Copy(const std::vector<U>& source, std::vector<U>& target, FieldContext& context) {
        target.assign(source.size(), U{});
        for (size_t i = 0; i < source.size(); ++i)
            FieldTraits<U>::Copy(source[i], target[i], context);
    }
    static void VisitReferences(const std::vector<U>& field, FieldContext& context) {
        for (const U& element : field) detail::VisitFieldReferences<U>(element, context);
    }
};

// A field that may be unset: null (or absent) leaves it none, anything else is read as the
// held type.
template <class U>
struct FieldTraits<std::optional<U>> {
    static void Read(const nlohmann::json& value, std::optional<U>& field, FieldContext& context) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        FieldTraits<U>::Read(value, field.emplace(), context);
    }
    static void Copy(const std::optional<U>& source, std::optional<U>& target,
                     FieldContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        FieldTraits<U>::Copy(*source, target.emplace(), context);
    }
    static void VisitReferences(const std::optional<U>& field, FieldContext& context) {
        if (field) detail::VisitFieldReferences(*field, context);
    }
};

namespace detail {
template <class T>
void VisitFieldReferences(const T& field, FieldContext& context) {
    if constexpr (requires { FieldTraits<T>::VisitReferences(field, context); }) {
        FieldTraits<T>::VisitReferences(field, context);
    } else {
        T scratch{};
        FieldTraits<T>::Copy(field, scratch, context);
    }
}
}  // namespace detail

}  // namespace platform
