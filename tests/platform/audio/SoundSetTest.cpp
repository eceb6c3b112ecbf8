// The generated sound set in assets/sounds: complete, readable and small.
#include "platform/audio/SoundManifest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::audio::SoundEntry;
using platform::audio::SoundKind;
using platform::audio::SoundManifest;

const fs::path kSounds = fs::path(PLAYPARK_SOURCE_DIR) / "assets" / "sounds";
const fs::path kRequired = fs::path(PLAYPARK_SOURCE_DIR) / "tools" / "sounds" / "required-ids.txt";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, which readOgg turns away by its size check.
std::vector<unsigned char> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first: 22 56 00 00 in hex gives 0x5622 = 22050. The caller must make
// sure that at + 3 is inside the buffer. Each byte is widened to unsigned before its shift, since
// a byte promoted to int could overflow when shifted by 24.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// What an Ogg Vorbis file says of itself: channels, rate, and its exact length from the
// last page's granule position (the number of samples a decoder gives).
struct OggFacts {
    bool ok = false;
    int channels = 0;
    std::uint32_t rate = 0;
    double lengthMs = 0;
};

// Every early return leaves ok false, so the other fields count only once ok is true.
OggFacts readOgg(const fs::path& p) {
    OggFacts f;
    const auto b = readAll(p);
    const std::string magic = "OggS";
    // The size test comes first so that comparing the four magic bytes cannot run past the end of
    // a short file.
    if (b.size() < 64 || !std::equal(magic.begin(), magic.end(), b.begin())) return f;
    // The identification header is the first packet: "\x01vorbis", version, channels, rate.
    const std::string ident = "\x01vorbis";
    auto it = std::search(b.begin(), b.end(), ident.begin(), ident.end());
    // The 16 bytes are 7 of marker and packet type, 4 of version, 1 of channel count and 4 of
    // rate. That is why the channels sit at offset 11 and the rate at 12, and why the reads below
    // stay in range.
    if (it == b.end() || b.end() - it < 16) return f;
    const auto at = static_cast<std::size_t>(it - b.begin());
    f.channels = b[at + 11];
    f.rate = le32(b, at + 12);
    // The last page header.
    std::size_t last = std::string::npos;
    // Keeps overwriting last, so the final match wins. The bound of 14 leaves room for the granule
    // position, which fills bytes 6 to 13 of a page header.
    for (std::size_t i = 0; i + 14 <= b.size(); ++i) {
        if (b[i] == 'O' && b[i + 1] == 'g' && b[i + 2] == 'g' && b[i + 3] == 'S') last = i;
    }
    // A zero rate would make the division below meaningless.
    if (last == std::string::npos || f.rate == 0) return f;
    // The high half is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
    // undefined.
    const std::uint64_t granule = le32(b, last + 6) | static_cast<std::uint64_t>(le32(b, last + 10)) << 32;
    // Samples to milliseconds: 1323 samples at 22050 Hz give 1323 * 1000 / 22050 = 60 ms.
    f.lengthMs = static_cast<double>(granule) * 1000.0 / f.rate;
    f.ok = true;
    return f;
}

// Loads the manifest afresh for each test, together with the problems found on the way. Tests that
// loop over the entries would pass on an empty manifest; ManifestReadsWithoutProblems is the one
// that catches that.
class SoundSet : public ::testing::Test {
protected:
    void SetUp() override {
        manifest = SoundManifest::load((kSounds / "manifest.json").string(), &problems);
    }
    std::vector<std::string> problems;
    SoundManifest manifest;
};

TEST_F(SoundSet, ManifestReadsWithoutProblems) {
    // front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(manifest.empty());
}

TEST_F(SoundSet, HoldsEveryIdTheProgramPlays) {
    std::ifstream in(kRequired);
    ASSERT_TRUE(in) << kRequired;
    std::vector<std::string> required;
    std::string missing;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        required.push_back(line);
        // Missing ids are collected rather than reported one by one, so a single failure lists
        // them all.
        if (!manifest.contains(line)) missing += " " + line;
    }
    EXPECT_GT(required.size(), 100u) << "the list of required ids looks cut short";
    EXPECT_TRUE(missing.empty()) << "not in the manifest:" << missing;
}

TEST_F(SoundSet, EveryEntryIsAMonoOggOfItsStatedLength) {
    for (const SoundEntry& e : manifest.entries()) {
        SCOPED_TRACE(e.id + " (" + e.file + ")");
        const fs::path file = kSounds / e.file;
        ASSERT_TRUE(fs::is_regular_file(file));
        const OggFacts f = readOgg(file);
        ASSERT_TRUE(f.ok) << "not an Ogg Vorbis file";
        EXPECT_EQ(f.channels, 1);
        EXPECT_EQ(f.rate, 22050u);
        // A tolerance of 1 ms is about 22 samples at this rate, enough for lengths rounded to
        // whole milliseconds in the manifest.
        EXPECT_NEAR(f.lengthMs, e.lengthMs, 1.0);
    }
}

TEST_F(SoundSet, LengthsFitTheirKind) {
    struct Range {
        SoundKind kind;
        double minMs;
        double maxMs;
    };
    // Effects are short, except the loops of rides and machines; music loops run 20-40 s;
    // every spoken word or prompt is short.
    const Range ranges[] = {{SoundKind::Effect, 40, 12000},
                            {SoundKind::Music, 20000, 40000},
                            {SoundKind::Speech, 150, 3000}};
    for (const SoundEntry& e : manifest.entries()) {
        SCOPED_TRACE(e.id);
        for (const Range& r : ranges) {
            if (r.kind != e.kind) continue;
            EXPECT_GE(e.lengthMs, r.minMs);
            EXPECT_LE(e.lengthMs, r.maxMs);
        }
        // rfind with position 0 matches only at the start of the id. The check runs one way: a BG_
        // id must be music, but music may carry another prefix.
        const bool music = e.id.rfind("BG_", 0) == 0;
        const bool clockWord = e.id.rfind("sd_", 0) == 0 || e.id.rfind("en_sd_", 0) == 0;
        if (music) {
            EXPECT_EQ(e.kind, SoundKind::Music);
        }
        if (clockWord) {
            EXPECT_EQ(e.kind, SoundKind::Speech);
        }
    }
}

TEST_F(SoundSet, StaysSmall) {
    std::uintmax_t total = 0;
    for (const SoundEntry& e : manifest.entries()) {
        std::error_code ec;
        total += fs::file_size(kSounds / e.file, ec);
    }
    // The limit is 3,145,728 bytes over the files that entries name; other files in the folder are
    // not counted.
    EXPECT_LT(total, 3u * 1024 * 1024);
}

}  // namespace
