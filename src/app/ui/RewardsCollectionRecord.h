#pragma once
// The saved record of the medal collection, "vovaviro-youlechang": `version` "1.1",
// `rewards` (the medal ids in award order) and `eggs` (the egg ids in the order found).
// The file is outside input, so it is read defensively: `eggs` keeps whole numbers 1 to 12
// and `rewards` whole numbers, each once, in their order; a field of another type reads as
// an empty list; a missing, damaged or foreign file (the platform reports a damaged one)
// reads as empty. A record without version "1.1" starts afresh and is written at once.
// It is written only through the platform's atomic records.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::storage {
class Record;
}

namespace app::ui {

struct CollectionLists {
    std::vector<int> rewards;
    std::vector<int> eggs;
    // The fields had no version "1.1": the lists are empty and the record is to be rewritten.
    bool fresh = false;
};

// The lists the fields of a record hold, by the rules above.
CollectionLists readCollectionFields(const nlohmann::json& fields);

class RewardsCollectionRecord {
public:
    static constexpr const char* NAME = "vovaviro-youlechang";
    static constexpr const char* VERSION = "1.1";

    // Opens the record and reads it; a fresh record is saved empty at once.
    CollectionLists load();
    // Writes both lists under version "1.1" and flushes.
    void save(const std::vector<int>& rewards, const std::vector<int>& eggs);

private:
    std::shared_ptr<platform::storage::Record> record_;
};

}  // namespace app::ui
