/*
 * Reads a regular file whole, checking its kind and size before the body is allocated, so that a
 * refused file costs no memory. Each early exit goes through one lambda that records the failure
 * while ok stays false. The size taken beforehand is both the length of the buffer and the count
 * the read must reach.
 */
#include "platform/net/LocalFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

Result readLocalFile(const std::string& path, std::size_t maxBytes) {
    Result r;
    r.source = path;
    auto fail = [&](Failure failure, std::string text) {
        r.failure = failure;
        r.error = std::move(text);
        return r;
    };
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return fail(Failure::File, "could not read " + path + ": no such file");
    if (!fs::is_regular_file(st)) return fail(Failure::File, "could not read " + path + ": not a regular file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(Failure::File, "could not read " + path + ": " + ec.message());
    // A file of exactly maxBytes passes: with a limit of 1000, 1000 bytes are read and 1001 are
    // refused.
    if (maxBytes > 0 && size > maxBytes) {
        return fail(Failure::TooLarge, "file larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(Failure::File, "could not read " + path + ": cannot open");
    try {
        r.body.resize(static_cast<std::size_t>(size));
    } catch (const std::exception&) {
        return fail(Failure::File, "could not read " + path + ": out of memory");
    }
    in.read(r.body.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken ends the read early, and the partial body is
    // dropped.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        r.body.clear();
        return fail(Failure::File, "could not read " + path + ": read failed");
    }
    r.ok = true;
    return r;
}

}  // namespace platform::net
