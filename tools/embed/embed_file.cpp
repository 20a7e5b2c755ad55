// Turns one file into C++ source that defines it as an assets::FileImage, so
// that the game carries its pictures and sounds inside the executable.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: embed_file NAME INPUT OUTPUT.cpp\n", stderr);
        return 2;
    }
    const std::string name = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    std::string source = "// Generated from " + std::string(argv[2]) + "; do not edit.\n" +
                         "#include \"assets/embedded.h\"\n\nnamespace assets {\n\nnamespace {\n" +
                         "const uint8_t bytes[] = {\n";
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        line += std::to_string(bytes[i]) + ",";
        if (line.size() > 96 || i + 1 == bytes.size()) {
            source += line + "\n";
            line.clear();
        }
    }
    source += "};\n} // namespace\n\nconst FileImage " + name + "{bytes, sizeof bytes};\n\n" +
              "} // namespace assets\n";
    std::ofstream out(argv[3], std::ios::binary);
    out << source;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
