// Feeds every file of the folders (or the files) named on the command line to the fuzz target,
// in name order, so that every input ever kept stays a test without clang. A folder that does not
// exist holds nothing; no input at all fails.
#include "tests/fuzz/FuzzHarness.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path named(argv[i]);
        std::error_code error;
        if (fs::is_regular_file(named, error)) {
            inputs.push_back(named);
            continue;
        }
        std::vector<fs::path> folder;
        for (fs::directory_iterator it(named, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error))
                folder.push_back(it->path());
        }
        std::sort(folder.begin(), folder.end());
        inputs.insert(inputs.end(), folder.begin(), folder.end());
    }
    for (const fs::path& input : inputs) {
        // Named before it runs: a fault ends the program inside the target.
        std::fprintf(stderr, "%s\n", input.c_str());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
