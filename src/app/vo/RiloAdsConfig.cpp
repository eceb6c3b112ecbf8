/*
 * Loads the house-ad table on first use and keeps it for later calls. instance() obtains the text
 * through readAssetTable() and passes it to parse(), which checks each entry by itself so that one
 * bad entry does not cost the others. With no text the table is empty.
 */
#include "app/vo/RiloAdsConfig.h"

#include <cctype>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/core/Resets.h"
#include "app/vo/AssetTable.h"
#include "platform/core/Log.h"

namespace app::vo {

namespace {
std::unique_ptr<RiloAdsConfig> g_table;
std::optional<std::string> g_testText;

void warn(const std::string& what) { platform::log::warn("[vo.RiloAdsConfig] " + what); }

// Accepts dot-separated parts of letters, digits and underscores, at least two of them and none
// empty: "org.example" passes, while "org", "org..example" and "org." fail.
bool applicationId(std::string_view id) {
    int parts = 1;
    bool start = true;
    // Unsigned, because std::isalnum is undefined for negative char values.
    for (unsigned char c : id) {
        if (c == '.') {
            if (start) return false;
            start = true;
            ++parts;
        } else if (std::isalnum(c) || c == '_') {
            start = false;
        } else {
            return false;
        }
    }
    return !id.empty() && !start && parts >= 2;
}

bool symbolName(std::string_view s) {
    if (s.empty() || s.size() > 128) return false;
    for (unsigned char c : s) {
        if (!(std::isalnum(c) || c == '_' || c == '#' || c == '.')) return false;
    }
    return true;
}
}  // namespace

const RiloAdsConfig& RiloAdsConfig::instance() {
    if (!g_table) {
        const std::optional<std::string> t = readAssetTable(g_testText, FILE_NAME, MAX_BYTES, "vo.RiloAdsConfig", "no house ads");
        g_table = std::make_unique<RiloAdsConfig>(t ? parse(*t) : RiloAdsConfig{});
    }
    return *g_table;
}

void RiloAdsConfig::useTextForTests(std::optional<std::string> t) {
    g_testText = std::move(t);
    // Dropping the table makes the next instance() read again; references obtained earlier are
    // dangling from here on.
    g_table.reset();
}

void RiloAdsConfig::resetForTests() { useTextForTests(std::nullopt); }

RiloAdsConfig RiloAdsConfig::parse(std::string_view t) {
    RiloAdsConfig table;
    // The false turns exceptions off, so bad JSON comes back as a discarded value.
    const auto doc = nlohmann::json::parse(t, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        warn("malformed house-ad file");
        return table;
    }
    // A missing or non-array "config" simply gives no ads, without a warning.
    if (auto it = doc.find("config"); it != doc.end() && it->is_array()) {
        for (const auto& row : *it) {
            // A missing or non-string field becomes empty, which the checks below reject.
            // contains() has to come before the lookup, since reading an absent key of a const
            // object is undefined.
            const auto id = row.is_object() && row.contains("id") && row["id"].is_string() ? row["id"].get<std::string>() : "";
            const auto def = row.is_object() && row.contains("def") && row["def"].is_string() ? row["def"].get<std::string>() : "";
            if (!applicationId(id) || !symbolName(def)) {
                warn("malformed row left out");
                continue;
            }
            table.config.push_back({id, def});
        }
    }
    if (auto it = doc.find("IDS"); it != doc.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (!value.is_string() || value.get<std::string>().rfind("https://", 0) != 0) {
                warn("store page of " + key + " left out: not https");
                continue;
            }
            table.IDS[key] = value.get<std::string>();
        }
    }
    return table;
}

APP_REGISTER_RESET(Core, "vo.RiloAdsConfig", &RiloAdsConfig::resetForTests)

}  // namespace app::vo
