/*
 * Keeps one name table per enumeration, created empty on first request and filled by Set, and
 * translates between member names and numbers.
 */
#include "platform/core/EnumInfo.h"

#include <map>
#include <memory>

namespace platform {

EnumInfo& EnumInfo::Declare(std::type_index id) {
    // A function-local static is built on first use, so registrations during static initialization
    // can rely on it.
    static std::map<std::type_index, std::unique_ptr<EnumInfo>> all;
    auto& slot = all[id];
    if (!slot) slot = std::make_unique<EnumInfo>();
    return *slot;
}

void EnumInfo::Set(std::string name, Members members) {
    name_ = std::move(name);
    members_ = std::move(members);
}

std::string EnumInfo::NameOf(int value) const {
    // If two names share a number, the first listed wins.
    for (const auto& [name, number] : members_)
        if (number == value) return name;
    return std::to_string(value);
}

std::optional<int> EnumInfo::Parse(const std::string& text) const {
    for (const auto& [name, number] : members_)
        if (name == text) return number;
    return std::nullopt;
}

}  // namespace platform
