// Checks the tables and packs them into the bundle that the game loads: Base64 of AES of one JSON object.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "runtime/io/command_line.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "tables/table_folder.h"
#include "tables/table_rules.h"

namespace tarvexo {
namespace {

// The exit status for tables that break a rule.
constexpr int kFaultyTables = 1;

// Checks first and writes last, so a failure on the way leaves the existing bundle as it was.
int Pack(const std::string& tableFolder, const std::string& deploymentFile, const std::string& bundleFile) {
    const Json tables = ReadTableFolder(tableFolder);
    const std::vector<std::string> faults = FindTableFaults(tables);
    // Prints every fault before giving up, so that one run shows all there is to correct.
    for (const std::string& fault : faults) fmt::print(stderr, "error: table {}\n", fault);
    if (!faults.empty()) return kFaultyTables;

    // Read only once the tables have passed. The game must decrypt with the same key and vector,
    // so changing either calls for a new bundle.
    const Json deployment = Json::Parse(ReadFile(deploymentFile));
    const std::string cipher =
        AesEncrypt(tables.Dump(), deployment["aesKey"].AsString(), deployment["aesIVector"].AsString());
    // Encoding follows encryption because the cipher's output is arbitrary bytes, while the bundle
    // is text.
    WriteFileAtomic(bundleFile, Base64Encode(cipher));
    return 0;
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    std::string tableFolder;
    std::string deploymentFile;
    std::string bundleFile;
    CLI::App command("Checks the tables and packs them, encrypted, into the bundle that the game loads.",
                     "tarvexo-pack");
    command.add_option("TABLE_FOLDER", tableFolder, "The folder of NAME.json tables")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("DEPLOYMENT_FILE", deploymentFile, "The deployment settings with the cipher key and vector")
        ->required()
        ->check(CLI::ExistingFile);
    command.add_option("BUNDLE_FILE", bundleFile, "The bundle to write")->required();
    command.footer("A table that breaks one of the game's rules is named on standard error, and nothing is written.");
    // The lambda captures by reference, as the three paths are filled only when the command line
    // is parsed. Pack's result is what it hands back.
    return RunCommandLine(command, argc, argv, [&] { return Pack(tableFolder, deploymentFile, bundleFile); });
}
