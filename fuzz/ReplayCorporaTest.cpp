// Every file of each fuzz target's corpus, through the target itself: the seeds and every
// input a fuzzing run found worth keeping run in each normal build, under its sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"

PLAYPARK_FUZZ_TARGET(library);
PLAYPARK_FUZZ_TARGET(record);
PLAYPARK_FUZZ_TARGET(script);

namespace {

namespace fs = std::filesystem;

using Target = int (*)(const std::uint8_t*, std::size_t);

struct Corpus {
    const char* name;
    Target target;
};

void PrintTo(const Corpus& c, std::ostream* os) { *os << c.name; }

const Corpus kCorpora[] = {
    {"library", playparkFuzz_library},
    {"record", playparkFuzz_record},
    {"script", playparkFuzz_script},
};

std::vector<fs::path> filesOf(const std::string& corpus) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(PLAYPARK_SOURCE_DIR) / "fuzz" / "corpus" / corpus)) {
        if (e.is_regular_file()) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ReplayCorpus : public ::testing::TestWithParam<Corpus> {};

TEST_P(ReplayCorpus, EveryFileRunsThroughItsTarget) {
    const auto files = filesOf(GetParam().name);
    ASSERT_GE(files.size(), 3u) << "the seed corpus is missing";
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.filename().string());
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        EXPECT_EQ(GetParam().target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
    // The empty input, which a corpus file cannot well be.
    EXPECT_EQ(GetParam().target(nullptr, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayCorpus, ::testing::ValuesIn(kCorpora),
                         [](const ::testing::TestParamInfo<Corpus>& p) { return std::string(p.param.name); });

}  // namespace
