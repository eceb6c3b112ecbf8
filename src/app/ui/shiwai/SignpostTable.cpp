/*
 * Loads the signpost configuration once and serves its rows by key. instance() takes the text from
 * the test override if one is set, otherwise from the asset file, passes it to parse and keeps the
 * resulting table. A failed load ends in a warning and an empty table, so callers see it only as a
 * null row. isApplicationId stands apart: parse stores ids without applying it.
 */
#include "app/ui/shiwai/SignpostTable.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/core/Resets.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/storage/FileOps.h"

namespace app::ui::shiwai {

namespace {
std::unique_ptr<SignpostTable> g_table;
std::optional<std::string> g_testText;

void warn(const std::string& what) { platform::log::warn("[ui.shiwai.SignpostTable] " + what); }
}  // namespace

const SignpostTable& SignpostTable::instance() {
    if (!g_table) {
        std::optional<std::string> text = g_testText;
        if (!text) {
            const std::string file = platform::assets::path(FILE_NAME);
            auto read = platform::storage::PosixFileOps().readFile(file, MAX_BYTES);
            // A read can fail, succeed without finding a file, or give text. In the first two
            // cases the empty table made below is kept, so later calls neither read nor warn
            // again.
            if (!read) warn("cannot read " + file + ": " + read.error());
            else if (!*read) warn("no " + file + ": the signposts open no pages");
            else text = **read;
        }
        g_table = std::make_unique<SignpostTable>(text ? parse(*text) : SignpostTable{});
    }
    return *g_table;
}

void SignpostTable::useTextForTests(std::optional<std::string> text) {
    g_testText = std::move(text);
    // This destroys the kept table, so references and Row pointers obtained from instance() before
    // must not be used afterwards.
    g_table.reset();
}

void SignpostTable::resetForTests() { useTextForTests(std::nullopt); }

SignpostTable SignpostTable::parse(std::string_view text) {
    SignpostTable table;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which is
    // tested first below.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("signposts") || !doc["signposts"].is_object()) {
        warn("malformed signposts file: no \"signposts\" object");
        return table;
    }
    for (const auto& [key, value] : doc["signposts"].items()) {
        Row row;
        bool ok = value.is_object();
        // Each field name is paired with the member it fills, so the first missing or non-string
        // field rejects the whole row.
        for (const auto& [field, out] : {std::pair{"top", &row.top}, std::pair{"topName", &row.topName},
                                         std::pair{"bottom", &row.bottom}, std::pair{"bottomName", &row.bottomName}}) {
            if (!ok) break;
            const auto it = value.find(field);
            if (it == value.end() || !it->is_string()) {
                ok = false;
                break;
            }
            *out = it->get<std::string>();
        }
        if (!ok) {
            warn("malformed row \"" + key + "\" left out");
            continue;
        }
        table.rows_[key] = std::move(row);
    }
    return table;
}

// `parts` counts the dots passed and `partLength` the characters since the last one, so an empty
// part fails at its closing dot or after the loop. "org.example.app" ends with parts at 2 and
// passes as three parts, "app" ends with 0 and fails, and "org..app" fails at the second dot.
bool SignpostTable::isApplicationId(std::string_view id) {
    int parts = 0;
    std::size_t partLength = 0;
    for (const char c : id) {
        if (c == '.') {
            if (partLength == 0) return false;
            ++parts;
            partLength = 0;
            continue;
        }
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) return false;
        ++partLength;
    }
    if (partLength == 0) return false;
    return parts + 1 >= 2;
}

const SignpostTable::Row* SignpostTable::row(const std::string& key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

APP_REGISTER_RESET(Ui, "ui.shiwai.SignpostTable", &SignpostTable::resetForTests)

}  // namespace app::ui::shiwai
