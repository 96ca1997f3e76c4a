#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldContext.h"

namespace platform {

class Object;
class TypeInfo;

// Reads authored field values of one file. A bad value is logged with the file, the object and
// the field and leaves the default; references wait until every object of the file exists.
class FieldReader : public FieldContext {
  public:
    explicit FieldReader(std::string file) : file_(std::move(file)) {}

    // Gives an object or component of the file its local id; false when the id is taken.
    bool Declare(int id, Object* target);
    // Reads {"field": value, ...} into the registered fields of `object`; `where` names it. The
    // `skipped` keys are someone else's: neither read nor reported.
    void ReadFields(Object& object, const nlohmann::json& values, const std::string& where,
                    std::initializer_list<std::string_view> skipped = {});
    // Names what the next reports are about.
    void SetPlace(std::string where) {
        where_ = std::move(where);
        field_ = {};
    }
    // Resolves the waiting references; a dangling local id is returned as what is wrong.
    std::optional<std::string> ResolveReferences();

    void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                          std::function<void(Object*)> assign) override;
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string& message) override;

  private:
    struct Pending {
        nlohmann::json value;
        const TypeInfo* expected;
        std::function<void(Object*)> assign;
        std::string where;
    };
    // The field being read, named only when a report or a reference needs it.
    struct FieldPlace {
        const std::string* where = nullptr;
        const TypeInfo* type = nullptr;
        const std::string* name = nullptr;
    };
    std::string Place() const;

    std::string file_;
    std::string where_;
    FieldPlace field_;
    std::map<int, Object*> ids_;
    std::vector<Pending> pending_;
};

}  // namespace platform
