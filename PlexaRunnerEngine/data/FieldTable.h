#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {

// The one reader and the one writer of every record: a record's table is a tuple of its
// RecordFields in the order its text is written, and both walk it. Reading never fails: each
// field takes what the map gives, or its rule's value; which map a record reads, and when it
// gives no record at all, is the record's own decision.
class FieldTable {
  public:
    FieldTable() = delete;

    // The fields in the table's order, in braces.
    template <class Table, class Record>
    static std::string Write(const Table& table, const Record& record) {
        std::string fields;
        std::apply([&](const auto&... field) { (field.Write(record, fields), ...); }, table);
        return JsonUtils::CloseRecord(std::move(fields));
    }

    // Fills a new `record` from `map`; `reader` is the instance reading it.
    template <class Table, class Reader, class Record>
    static void Read(const Table& table, const Reader& reader, Record& record,
                     const nlohmann::json& map) {
        std::apply([&](const auto&... field) { (field.Read(reader, record, map), ...); }, table);
    }
};

}  // namespace PlexaRunnerEngine
