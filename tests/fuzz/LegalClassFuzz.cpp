// Feeds legal configuration replies, edited structurally, to their reader. A reply reads
// exactly when it is a JSON object; then every date is the document's whole number within
// the int range, or 0.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "JsonMutator.h"
#include "game/publisher/LegalClass.h"
#include "platform/log/Log.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// What the reader must make of one date key of the document's "legal" object.
int Expected(const nlohmann::json& document, const char* key) {
    const auto legal = document.find("legal");
    if (legal == document.end() || !legal->is_object()) return 0;
    const auto value = legal->find(key);
    if (value == legal->end() || !value->is_number_integer()) return 0;
    if (value->is_number_unsigned())
        return value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                   ? int(value->get<std::uint64_t>())
                   : 0;
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? int(number)
               : 0;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Log::SetEchoEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Vorta::LegalClass> read = Vorta::LegalClass::Read(text);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    Check(read.has_value() == document.is_object());
    if (!read) return 0;
    Check(read->legal.privacyUpdate == Expected(document, "privacyUpdate"));
    Check(read->legal.touUpdate == Expected(document, "touUpdate"));
    Check(read->legal.appleprivacyUpdate == Expected(document, "appleprivacyUpdate"));
    Check(read->legal.appletouUpdate == Expected(document, "appletouUpdate"));
    return 0;
}
