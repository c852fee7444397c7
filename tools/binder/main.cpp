// tarvexo-binder OUTPUT_FOLDER UI_FOLDER [FIXTURE_FOLDER]...
// Checks every UI package and writes OUTPUT_FOLDER/<Package>.h and .cpp for each. A file whose text would stay the same
// is not touched, so that a change of layout recompiles nothing.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "binder/binder_code.h"
#include "runtime/toolkit/format/package_reader.h"

namespace {

namespace fs = std::filesystem;

void WriteIfChanged(const fs::path& file, const std::string& text) {
    std::ostringstream existing;
    existing << std::ifstream(file).rdbuf();
    if (existing.str() == text) return;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

// Goes on after a broken package, so that one run reports them all.
std::set<std::string> WriteAll(tarvexo::PackageReader& reader, const fs::path& folder) {
    std::set<std::string> problems;
    for (const std::string& name : reader.Names()) {
        try {
            const tarvexo::BinderCode code = tarvexo::WriteBinderCode(*reader.Read(name));
            WriteIfChanged(folder / (name + ".h"), code.header);
            WriteIfChanged(folder / (name + ".cpp"), code.source);
        } catch (const tarvexo::PackageError& error) {
            problems.insert(error.what());
        }
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) {
        fmt::print(stderr, "usage: tarvexo-binder OUTPUT_FOLDER UI_FOLDER [FIXTURE_FOLDER]...\n");
        return 2;
    }
    tarvexo::PackageReader reader(argv[2]);
    for (int i = 3; i < argc; ++i) reader.AddFolder(argv[i]);
    const std::set<std::string> problems = WriteAll(reader, argv[1]);
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
