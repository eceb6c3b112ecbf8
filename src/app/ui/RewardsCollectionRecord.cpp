/*
 * Turns the saved fields into two lists of ids and writes them back. load opens the record, has
 * readCollectionFields check its data and replaces a record of another version with an empty one.
 * save works through the handle that load left behind, so load has to come first.
 */
#include "app/ui/RewardsCollectionRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/Log.h"
#include "platform/core/Log.h"
#include "platform/storage/Record.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.RewardsCollection";

// A whole number that fits an int, or nothing (texts, fractions, objects...).
std::optional<int> wholeNumber(const nlohmann::json& v) {
    double d = 0;
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned, since one above the signed 64-bit range would
        // not survive a signed read.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (!v.is_number_float()) return std::nullopt;
    d = v.get<double>();
    // 5.0 passes as 5 and 5.5 does not. The range is tested before the cast, because casting a
    // double that does not fit an int is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

// Checks each entry by itself, so a bad one costs only that entry. With limits 1 to 12, [3, 3, 13,
// "a", 5.0] gives [3, 5] and counts three dropped. A missing field is an empty list without a
// warning.
std::vector<int> idList(const nlohmann::json& fields, const char* key, int lowest, int highest) {
    std::vector<int> out;
    const auto it = fields.find(key);
    if (it == fields.end()) return out;
    if (!it->is_array()) {
        platform::log::warn(std::string("[") + TAG + "] the saved field \"" + key + "\" is not a list; read as empty");
        return out;
    }
    std::size_t dropped = 0;
    for (const auto& v : *it) {
        const auto id = wholeNumber(v);
        if (!id || *id < lowest || *id > highest || std::find(out.begin(), out.end(), *id) != out.end()) {
            ++dropped;
            continue;
        }
        out.push_back(*id);
    }
    if (dropped) {
        platform::log::warn(std::string("[") + TAG + "] " + std::to_string(dropped) + " entries of the saved \"" +
                            key + "\" are not ids or repeat one; left out");
    }
    return out;
}
}  // namespace

CollectionLists readCollectionFields(const nlohmann::json& fields) {
    CollectionLists lists;
    if (!fields.is_object()) {
        lists.fresh = true;
        return lists;
    }
    const auto version = fields.find("version");
    // The type is tested first because get would throw on anything but a string; a numeric 1.1
    // thus counts as another version.
    if (version == fields.end() || !version->is_string() || version->get<std::string>() != RewardsCollectionRecord::VERSION) {
        lists.fresh = true;
        return lists;
    }
    // Medal ids get the full int range, so only their type, size and repeats are checked.
    lists.rewards = idList(fields, "rewards", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    lists.eggs = idList(fields, "eggs", 1, 12);
    return lists;
}

CollectionLists RewardsCollectionRecord::load() {
    auto opened = platform::storage::Record::open(NAME);
    if (!opened) {
        platform::log::warn(std::string("[") + TAG + "] the collection cannot be saved: " + opened.error());
        // Not marked fresh, so no write is tried; on a first load record_ stays null and later
        // saves do nothing, leaving the lists in memory for this run.
        return {};
    }
    record_ = std::move(opened).value();
    CollectionLists lists = readCollectionFields(record_->data());
    if (lists.fresh) {
        app::log(TAG, "a new collection record");
        save({}, {});
    }
    return lists;
}

void RewardsCollectionRecord::save(const std::vector<int>& rewards, const std::vector<int>& eggs) {
    if (!record_) return;
    auto& fields = record_->data();
    fields["version"] = VERSION;
    fields["rewards"] = rewards;
    fields["eggs"] = eggs;
    // A failed flush is only logged. The fields keep the new lists, and the next save flushes
    // again.
    if (const platform::Status saved = record_->flush(); !saved)
        platform::log::warn(std::string("[") + TAG + "] the collection was not saved: " + saved.error());
}

}  // namespace app::ui
