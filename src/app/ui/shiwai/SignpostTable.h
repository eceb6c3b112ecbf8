#pragma once
// The apps behind the signposts' boards: for each signpost (by its instance name) the
// application ids of the upper and the lower board's apps and their labels for the
// analytics. They are configuration, read once from the assets' "signposts.json":
//
//   {"signposts": {"zhishipaiMenKou": {"top": "org.example.app", "topName": "...",
//                                      "bottom": "...", "bottomName": "..."}, ...}}
//
// The file is read defensively: a missing or unreadable file, malformed JSON, or a row that
// is not an object of four strings leaves that signpost without a row (one warning each).
// An id is used only when it is an application id: letters, digits and underscores, in two
// or more parts joined by dots.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app::ui::shiwai {

class SignpostTable {
public:
    static constexpr const char* FILE_NAME = "signposts.json";
    static constexpr std::size_t MAX_BYTES = 64 * 1024;

    struct Row {
        std::string top;
        std::string topName;
        std::string bottom;
        std::string bottomName;
    };

    // The table of the assets' file, read on first use.
    static const SignpostTable& instance();
    // Tests: the next instance() reads `text` in place of the file (nullopt: the file again).
    static void useTextForTests(std::optional<std::string> text);
    static void resetForTests();

    // Parses the file's text; what is malformed is left out with a warning.
    static SignpostTable parse(std::string_view text);
    static bool isApplicationId(std::string_view id);

    const Row* row(const std::string& key) const;

private:
    std::map<std::string, Row> rows_;
};

}  // namespace app::ui::shiwai
