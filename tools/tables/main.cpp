// Checks the tables and packs them into the bundle that the game loads: Base64 of AES of one JSON object.
#include <fmt/format.h>

#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "tables/table_folder.h"
#include "tables/table_rules.h"

int main(int argc, char** argv) {
    using namespace tarvexo;
    if (argc != 4) {
        fmt::print(stderr, "usage: tarvexo-pack TABLE_FOLDER DEPLOYMENT_FILE BUNDLE_FILE\n");
        return 2;
    }
    try {
        const Json tables = ReadTableFolder(argv[1]);
        const std::vector<std::string> faults = FindTableFaults(tables);
        for (const std::string& fault : faults) fmt::print(stderr, "error: table {}\n", fault);
        if (!faults.empty()) return 1;

        const Json deployment = Json::Parse(ReadFile(argv[2]));
        const std::string cipher =
            AesEncrypt(tables.Dump(), deployment["aesKey"].AsString(), deployment["aesIVector"].AsString());
        WriteFileAtomic(argv[3], Base64Encode(cipher));
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
