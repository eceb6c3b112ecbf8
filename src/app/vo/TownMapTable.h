#pragma once
// The town map's table of the maker's apps: 17 rows by app id (row 0 empty), each with an
// entry per store channel ("ios", "android", "huawei", "vivo") holding `market` (the store
// page) and, for some, `openId`; the app's Chinese `name` and an English `label`. A row
// without an entry for a channel is an app not out on that channel. The rows are
// configuration, read once from the assets' "townmap.json":
//
//   {"apps": [{}, {"name": "...", "label": "...", "huawei": {"market": "..."}, ...}, ...]}
//
// Read defensively: a missing or malformed file gives empty rows (one warning); a field of
// another type reads as absent.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::vo {

class TownMapTable {
public:
    static constexpr const char* FILE_NAME = "townmap.json";
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    static constexpr int ROWS = 17;

    struct Store {
        std::string market;
        std::string openId;
    };
    struct Row {
        std::map<std::string, Store, std::less<>> stores;
        std::string name;
        std::string label;
    };

    static const TownMapTable& instance();
    static void useTextForTests(std::optional<std::string> text);
    static void resetForTests();
    static TownMapTable parse(std::string_view text);

    // Row `id` (an empty row outside 0..16).
    const Row& row(int id) const;
    // Whether row `id` has an entry for the channel with a non-empty `market`.
    bool available(int id, std::string_view channel) const;
    // That entry's `market` ("" when none).
    std::string market(int id, std::string_view channel) const;

private:
    std::vector<Row> rows_ = std::vector<Row>(ROWS);
};

}  // namespace app::vo
