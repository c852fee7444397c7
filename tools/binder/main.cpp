// Checks every UI package and writes OUTPUT_FOLDER/<Package>.h and .cpp for each. A file whose text would stay the same
// is not touched, so that a change of layout recompiles nothing.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "binder/binder_code.h"
#include "runtime/io/command_line.h"
#include "runtime/toolkit/format/package_reader.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty, so a new one differs from its text and is written.
void WriteIfChanged(const fs::path& file, const std::string& text) {
    std::ostringstream existing;
    existing << std::ifstream(file).rdbuf();
    if (existing.str() == text) return;
    fs::create_directories(file.parent_path());
    // The flush is part of the condition, so that text which does not reach the file counts as a
    // failure here and is not lost in the destructor.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

// Goes on after a broken package, so that one run reports them all.
std::set<std::string> WriteAll(tarvexo::PackageReader& reader, const fs::path& folder) {
    // A set, so a message that several packages cause is reported once, and the messages come out
    // sorted.
    std::set<std::string> problems;
    for (const std::string& name : reader.Names()) {
        try {
            // Both texts are complete before the first file is touched, so a broken package leaves
            // its earlier files as they were.
            const tarvexo::BinderCode code = tarvexo::WriteBinderCode(*reader.Read(name));
            WriteIfChanged(folder / (name + ".h"), code.header);
            WriteIfChanged(folder / (name + ".cpp"), code.source);
        } catch (const tarvexo::PackageError& error) {
            // A file that cannot be written throws a plain runtime_error, which is not gathered
            // here and ends the run.
            problems.insert(error.what());
        }
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outputFolder;
    std::string uiFolder;
    std::vector<std::string> fixtureFolders;
    CLI::App command("Checks every UI package and writes the binder class of each, OUTPUT_FOLDER/<Package>.h and .cpp.",
                     "tarvexo-binder");
    command.add_option("OUTPUT_FOLDER", outputFolder, "Where the classes go")->required();
    command.add_option("UI_FOLDER", uiFolder, "The game's packages, one XML file each")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("FIXTURE_FOLDER", fixtureFolders, "More packages, such as those of the tests")
        ->check(CLI::ExistingDirectory);
    command.footer("Every broken package is named, with its line, before it fails.");
    return tarvexo::RunCommandLine(command, argc, argv, [&] {
        // Made inside the lambda, because the folder variables are still empty while the options
        // are being declared.
        tarvexo::PackageReader reader(uiFolder);
        for (const std::string& folder : fixtureFolders) reader.AddFolder(folder);
        // WriteAll goes through the reader's names, so the fixture folders have to be added before
        // it.
        const std::set<std::string> problems = WriteAll(reader, outputFolder);
        for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
        // Code 1 stands for broken packages; the sound ones have been written all the same.
        return problems.empty() ? 0 : 1;
    });
}
