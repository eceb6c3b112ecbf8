#pragma once
// A named record of fields kept between runs (the medal collection, the newest cartoon
// seen). It is read once when opened and written only by flush, atomically, as
// <data folder>/<name>.json. A record that is missing reads as empty; one that is damaged,
// truncated or not ours reads as empty with one warning, and the next flush replaces it.
// One that cannot be read at all (no permission, not a regular file, a read error) reads
// as empty with one warning and is read-only for the run: its file is never overwritten.
// Temporary files an interrupted save left beside it are removed when it is opened.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform::storage {

class Record {
public:
    // The record of that name in the current data folder. While anyone holds it, opening
    // the same name again gives the same object. A name that is not a plain record name
    // ([A-Za-z0-9_.-]+, no leading dot, no "..", at most 100 characters) is refused (and
    // logged): a record name is never taken from outside text.
    static Result<std::shared_ptr<Record>> open(const std::string& name);
    static bool isValidName(std::string_view name);
    // The fields a record file's text holds, or why it is not a record of ours (not JSON,
    // too deeply nested, another format or version, no "data" object).
    static Result<nlohmann::json> parse(std::string_view text);

    const std::string& name() const { return name_; }
    // The file behind the record (empty when there is no data folder). A record keeps the
    // folder it was opened in, even when the data folder setting changes later.
    const std::string& path() const { return path_; }

    // The fields: always a JSON object after open.
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // False when the file could not be read at open: flush then refuses, so that the
    // fields on disk, which may be good, are kept.
    bool writable() const { return writable_; }

    // Writes the fields now. On failure (no data folder, a full disk, fields that are not an
    // object or hold text that is not UTF-8, a record that is not writable) gives the
    // reason, and logs it; the file on disk then still holds what it held.
    Status flush();

    struct Token;
    Record(const Token&, std::string name, std::string dir);

private:
    void load();

    std::string name_;
    std::string dir_;
    std::string path_;
    bool writable_ = true;
    std::string unreadable_;  // why the file could not be read at open
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform::storage
