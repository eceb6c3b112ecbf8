/*
 * Keeps named JSON records in memory and on disk. Opening a record validates the name, looks for a
 * live object in a registry shared by the process and otherwise loads the file into a new one.
 * Loading sorts trouble into two kinds: a file that cannot be read makes the record read-only,
 * while one that reads but does not parse is replaced at the next flush. Flushing wraps the fields
 * with a format name and version, which parsing later demands.
 */
#include "platform/storage/Record.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/UserDirs.h"

#include <map>
#include <mutex>

namespace platform::storage {

// Defined only here, so other code cannot make one and has to go through open, while make_shared
// can still call the public constructor.
struct Record::Token {};

namespace {

using nlohmann::json;

constexpr const char* kFormat = "playpark-record";
constexpr int kFormatVersion = 1;
constexpr std::size_t kMaxNameLength = 100;
constexpr std::size_t kMaxFileBytes = 8u << 20;
constexpr int kMaxDepth = 200;

struct Registry {
    std::mutex mutex;
    // The keys are folder plus name, so one name in two data folders means two records. Weak
    // pointers let a record die with its last holder.
    std::map<std::string, std::weak_ptr<Record>> open;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The name as it may appear in a log line: control and non-ASCII bytes as \xNN, cut short.
std::string printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text.substr(0, 60)) {
        // A newline becomes the four characters \x0a: the high half of the byte gives '0', the low
        // half 'a'. The backslash is escaped as well, so text that merely spells out an escape
        // cannot pass for one.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > 60) out += "...";
    return out;
}

// Deepest nesting of brackets outside strings; a guard against documents so deep that
// handling them would exhaust the stack.
int nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth is raised before it is compared: "[[1],{}]" gives 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take this below zero, which does no harm because the
            // parser rejects such text.
            --depth;
        }
    }
    return deepest;
}

// Why a file's text is not a record of ours, or empty when it is one.
std::string checkFormat(const json& doc) {
    if (doc.is_discarded()) return "it is not JSON (damaged or truncated)";
    if (!doc.is_object()) return "it is not a JSON object";
    auto format = doc.find("format");
    if (format == doc.end() || *format != kFormat) return "it has no \"format\": \"playpark-record\"";
    auto version = doc.find("version");
    // The integer check comes first because 1.0 would otherwise compare equal to 1.
    if (version == doc.end() || !version->is_number_integer() || *version != kFormatVersion) {
        return "its format version is not " + std::to_string(kFormatVersion);
    }
    auto data = doc.find("data");
    if (data == doc.end() || !data->is_object()) return "its \"data\" is not an object";
    return {};
}

}  // namespace

bool Record::isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // Together with the ban on slashes below, this keeps the file inside the data folder and
    // visible in listings.
    if (name.front() == '.' || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

Result<std::shared_ptr<Record>> Record::open(const std::string& name) {
    if (!isValidName(name)) {
        std::string why = "refused record name \"" + printable(name) +
                          "\": only letters, digits, '_', '.' and '-' are allowed";
        log::error(why);
        return fail(why);
    }
    std::string dir = dataDir();
    std::string key = dir + "/" + name;
    Registry& r = registry();
    // Held through load, so two threads that open the same name get one object and the file is
    // read once. It protects the registry only, not the fields of the returned record.
    std::lock_guard lock(r.mutex);
    // Drops entries whose record is gone, so the map does not keep growing with names nobody
    // holds.
    for (auto it = r.open.begin(); it != r.open.end();) {
        it = it->second.expired() ? r.open.erase(it) : std::next(it);
    }
    // Indexing adds an empty weak pointer for a new key, and locking that gives null, so an
    // unknown name and a dead record take the same path.
    if (auto live = r.open[key].lock()) return live;
    auto record = std::make_shared<Record>(Token{}, name, dir);
    record->load();
    r.open[key] = record;
    return record;
}

Record::Record(const Token&, std::string name, std::string dir)
    : name_(std::move(name)), dir_(std::move(dir)) {
    if (!dir_.empty()) path_ = dir_ + "/" + name_ + ".json";
}

void Record::load() {
    // Set before anything can return early, so each way out of load leaves an object behind.
    data_ = json::object();
    if (path_.empty()) {
        log::warnOnce("record-no-data-dir",
                      "no data folder (neither XDG_DATA_HOME nor HOME is set): records are "
                      "kept for this run only");
        return;
    }
    if (int n = removeLeftoverTemps(dir_, name_ + ".json"); n > 0) {
        log::info("record " + name_ + ": removed " + std::to_string(n) +
                  " temporary file(s) an interrupted save left behind");
    }
    Result<std::optional<std::string>> read = fileOps().readFile(path_, kMaxFileBytes);
    if (!read) {
        // Not damage: the file may hold good fields this run cannot see. It is kept.
        writable_ = false;
        unreadable_ = read.error();
        log::warnOnce("record-unreadable:" + path_,
                      "record " + name_ + ": " + unreadable_ +
                          "; starting with an empty record, and its file is not saved over "
                          "during this run");
        return;
    }
    // No file yet is the normal first run: the record stays empty and writable, and nothing is
    // logged.
    if (!read->has_value()) return;
    Result<json> fields = parse(**read);
    if (!fields) {
        log::warn("record " + name_ + " (" + path_ + ") is not usable: " + fields.error() +
                  "; starting with an empty record, the next save replaces it");
        return;
    }
    data_ = std::move(*fields);
}

Result<json> Record::parse(std::string_view text) {
    // Depth is measured before parsing, so 200 levels pass and 201 never reach the parser. The
    // discarded value stands for a failed parse, which checkFormat then reports like any other
    // broken JSON.
    json doc = nestingDepth(text) > kMaxDepth ? json(json::value_t::discarded)
                                              : json::parse(text, nullptr, false);
    std::string problem = checkFormat(doc);
    if (!problem.empty()) return fail(problem);
    return std::move(doc["data"]);
}

Status Record::flush() {
    if (!writable_) {
        // Said in the log when it was opened; nothing more to say each time.
        return fail("its file could not be read when it was opened (" + unreadable_ +
                    "); it is kept as it is");
    }
    std::string why;
    if (path_.empty()) {
        why = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
    } else if (!data_.is_object()) {
        // data() hands out a mutable reference, so a caller may have put an array or a plain value
        // in place of the object.
        why = "its data is not an object of fields";
    } else {
        std::string text;
        // dump throws on text that is not valid UTF-8. The whole text is built before any file is
        // touched, so such a failure leaves the old file as it was.
        try {
            json doc = {{"format", kFormat}, {"version", kFormatVersion}, {"data", data_}};
            text = doc.dump(1, '\t') + "\n";
        } catch (const json::exception& e) {
            why = std::string("its fields cannot be written: ") + e.what();
        }
        if (why.empty()) {
            Status written = writeAtomically(dir_, name_ + ".json", text);
            if (written) return ok();
            why = written.error();
        }
    }
    log::warn("record " + name_ + " not saved: " + why);
    return fail(why);
}

}  // namespace platform::storage
