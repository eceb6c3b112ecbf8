#pragma once
// The house ads' table: `config`, the ads in the order they are shown, each with `id` (the
// advertised app's package id in this store channel, its package id followed by ".huawei")
// and `def` (the picture symbol's name, with "#LANG#" for "EN" or "ZH"); `IDS`, the web store
// page of each package id (without the channel suffix), opened off Android. Configuration,
// read once from the assets' "houseads.json":
//
//   {"config": [{"id": "org.example.app.huawei", "def": "HOUSE_AD1_#LANG#"}, ...],
//    "IDS": {"org.example.app": "https://..."}}
//
// Read defensively: a row whose id is not an application id or whose def is not a symbol
// name is left out; an IDS value that is not https is left out (one warning each).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::vo {

class RiloAdsConfig {
public:
    static constexpr const char* FILE_NAME = "houseads.json";
    static constexpr std::size_t MAX_BYTES = 64 * 1024;

    struct Row {
        std::string id;
        std::string def;
    };

    static const RiloAdsConfig& instance();
    static void useTextForTests(std::optional<std::string> text);
    static void resetForTests();
    static RiloAdsConfig parse(std::string_view text);

    std::vector<Row> config;
    std::map<std::string, std::string> IDS;
};

}  // namespace app::vo
