/*
 * Resolves authored listeners by name at call time and moves them in and out of template data.
 * Invoke looks the method up on the live target at each call, so a wrong name shows up only when
 * the event fires. Read and Copy fill the three parts it depends on.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/TypeInfo.h"
#include "platform/log/Log.h"

namespace platform {

void PersistentCall::Invoke(const MethodArg& eventValue) const {
    Object* object = target.Get();
    if (!object) return;
    const MethodInfo* info = object->GetType().FindMethod(method);
    if (!info) {
        Log::Error("[UIEvent] " + object->name() + " has no method \"" + method +
                   "\" callable by name");
        return;
    }
    // An authored argument wins over the event's value: with 3 authored and 0.5 raised, the method
    // gets 3.
    info->invoke(*object, std::holds_alternative<std::monostate>(argument) ? eventValue : argument);
}

void FieldTraits<PersistentCall>::Read(const nlohmann::json& value, PersistentCall& call,
                                       FieldContext& context) {
    if (!value.is_object()) {
        context.ReportError("expected a listener {\"target\", \"method\", \"argument\"}");
        return;
    }
    if (auto it = value.find("target"); it != value.end())
        FieldTraits<Ref<Object>>::Read(*it, call.target, context);
    if (auto it = value.find("method"); it != value.end())
        FieldTraits<std::string>::Read(*it, call.method, context);
    auto argument = value.find("argument");
    // Missing and null both mean no fixed argument.
    if (argument == value.end() || argument->is_null())
        call.argument = {};
    else if (argument->is_boolean())
        call.argument = argument->get<bool>();
    else if (argument->is_number_integer())
        call.argument = argument->get<int>();
    else if (argument->is_number())
        call.argument = argument->get<float>();
    else if (argument->is_string())
        call.argument = argument->get<std::string>();
    else
        context.ReportError("a listener's argument is a bool, a number or a text");
}

void FieldTraits<PersistentCall>::Copy(const PersistentCall& source, PersistentCall& target,
                                       FieldContext& context) {
    // The reference goes through its traits so that the context can remap it; the name and
    // argument are plain values.
    FieldTraits<Ref<Object>>::Copy(source.target, target.target, context);
    target.method = source.method;
    target.argument = source.argument;
}

}  // namespace platform
