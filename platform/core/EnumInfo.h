#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

// Member names of an enumeration, kept for text and for naming objects.
class EnumInfo {
  public:
    using Members = std::vector<std::pair<std::string, int>>;

    static EnumInfo& Declare(std::type_index id);

    void Set(std::string name, Members members);
    const std::string& Name() const { return name_; }
    const Members& GetMembers() const { return members_; }
    // The member's name, or its number as text when it has none.
    std::string NameOf(int value) const;
    std::optional<int> Parse(const std::string& text) const;

  private:
    std::string name_;
    Members members_;
};

template <class E>
EnumInfo& EnumOf() {
    static EnumInfo& info = EnumInfo::Declare(std::type_index(typeid(E)));
    return info;
}

template <class E>
bool RegisterEnum(std::string name, EnumInfo::Members members) {
    EnumOf<E>().Set(std::move(name), std::move(members));
    return true;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumParse(const std::string& text) {
    auto value = EnumOf<E>().Parse(text);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

}  // namespace platform
