// Runs a fuzz target's entry point over kept inputs: every file under a folder, every line of a
// ".seeds" file, or a whole file. Paths that do not exist are skipped.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int count = 0;

void feed(const std::string& input) {
    // A copy of its own, so reads past the end are caught by the sanitizer.
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++count;
}

void replayFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (file.extension() == ".seeds") {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty()) {
                feed(line);
            }
        }
        return;
    }
    feed(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    replayFile(entry.path());
                }
            }
        } else if (std::filesystem::is_regular_file(path)) {
            replayFile(path);
        }
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
