/*
 * Loads the town map's rows on first use and answers lookups by row id and store channel. A row's
 * id is its position in the file's "apps" list. Bad or absent data becomes empty text, so market()
 * and available() need no error path.
 */
#include "app/vo/TownMapTable.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/core/Resets.h"
#include "app/vo/AssetTable.h"
#include "platform/core/Log.h"

namespace app::vo {

namespace {
std::unique_ptr<TownMapTable> g_table;
std::optional<std::string> g_testText;

void warn(const std::string& what) { platform::log::warn("[vo.TownMapTable] " + what); }

// Gives empty text for a missing key or a non-string value, so get() is not called on the wrong
// type.
std::string text(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

const TownMapTable& TownMapTable::instance() {
    if (!g_table) {
        const std::optional<std::string> t = readAssetTable(g_testText, FILE_NAME, MAX_BYTES, "vo.TownMapTable", "the town map opens no store pages");
        g_table = std::make_unique<TownMapTable>(t ? parse(*t) : TownMapTable{});
    }
    return *g_table;
}

void TownMapTable::useTextForTests(std::optional<std::string> t) {
    g_testText = std::move(t);
    // The next instance() parses afresh; rows and tables referenced earlier are gone.
    g_table.reset();
}

void TownMapTable::resetForTests() { useTextForTests(std::nullopt); }

TownMapTable TownMapTable::parse(std::string_view t) {
    TownMapTable table;
    const auto doc = nlohmann::json::parse(t, nullptr, false);
    // The order matters: "apps" may be looked up only once the document is known to be an object
    // that has it.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("apps") || !doc["apps"].is_array()) {
        warn("malformed town map file: no \"apps\" list");
        return table;
    }
    const auto& apps = doc["apps"];
    // Entries beyond ROWS are ignored, and a shorter list leaves the remaining rows as they were
    // constructed.
    for (std::size_t i = 0; i < apps.size() && i < static_cast<std::size_t>(ROWS); ++i) {
        const auto& value = apps[i];
        // Skipping leaves this row unfilled but keeps its place, so later ids do not shift.
        if (!value.is_object()) continue;
        Row& row = table.rows_[i];
        row.name = text(value, "name");
        row.label = text(value, "label");
        for (const auto& [key, entry] : value.items()) {
            // Any member holding an object is taken as a store channel under its key; strings such
            // as "name" and "label" are passed over.
            if (!entry.is_object()) continue;
            row.stores[key] = {text(entry, "market"), text(entry, "openId")};
        }
    }
    return table;
}

const TownMapTable::Row& TownMapTable::row(int id) const {
    // Static, so the reference returned for an id out of range stays valid.
    static const Row none;
    return id >= 0 && id < ROWS ? rows_[static_cast<std::size_t>(id)] : none;
}

// A channel listed with an empty market counts as unavailable, just like one not listed.
bool TownMapTable::available(int id, std::string_view channel) const { return !market(id, channel).empty(); }

std::string TownMapTable::market(int id, std::string_view channel) const {
    const Row& r = row(id);
    auto it = r.stores.find(channel);
    return it == r.stores.end() ? std::string() : it->second.market;
}

APP_REGISTER_RESET(Core, "vo.TownMapTable", &TownMapTable::resetForTests)

}  // namespace app::vo
