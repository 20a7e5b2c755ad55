// Draws the game's pictures and synthesises its sounds into a folder, or,
// with --check, tells whether the files in a folder are what it would write.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/asset_generator/asset_files.h"

namespace {

art::Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return art::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int writeAll(const std::string& folder) {
    for (const art::AssetFile& file : art::generateAssetFiles()) {
        const std::string path = folder + "/" + file.name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  std::streamsize(file.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), file.bytes.size());
    }
    return 0;
}

int checkAll(const std::string& folder) {
    int differing = 0;
    for (const art::AssetFile& file : art::generateAssetFiles()) {
        if (readFile(folder + "/" + file.name) != file.bytes) {
            std::fprintf(stderr, "%s/%s differs from what the generator makes\n", folder.c_str(),
                         file.name.c_str());
            ++differing;
        }
    }
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string usage = "usage: asset_generator [--check] FOLDER\n";
    if (argc == 2) {
        return writeAll(argv[1]);
    }
    if (argc == 3 && std::string(argv[1]) == "--check") {
        return checkAll(argv[2]);
    }
    std::fputs(usage.c_str(), stderr);
    return 2;
}
