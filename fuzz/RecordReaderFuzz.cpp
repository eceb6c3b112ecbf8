// The record reader: whatever a record file holds, it gives fields (always an object) or
// says why the text is not a record, and fields it gives can be written back.
#include <cstdlib>
#include <string_view>

#include "FuzzTarget.h"
#include "platform/storage/Record.h"

PLAYPARK_FUZZ_TARGET(record) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Result<nlohmann::json> fields = platform::storage::Record::parse(text);
    if (!fields) {
        if (fields.error().empty()) std::abort();
        return 0;
    }
    if (!fields->is_object()) std::abort();
    // As a flush writes it; text that is not UTF-8 is the one thing refused there.
    try {
        (void)fields->dump(1, '\t');
    } catch (const nlohmann::json::type_error&) {
    }
    return 0;
}
