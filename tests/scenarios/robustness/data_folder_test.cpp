// What the programs say when they cannot start, and that they leave the player's files alone then.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <map>

#include "support/player.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the programs as child processes and checks how they refuse to start: by exit code and by
// what lands in their log. ExpectRefusal judges one such start. The fixture plays once so that a
// folder and a database exist, and its check runs ExpectRefusal for two programs between two
// fingerprints of the folder. Each test on that fixture first spoils something, then passes the
// path that the message has to contain.
constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;

void ExpectRefusal(const std::string& program, const std::vector<std::string>& arguments, int exitCode,
                   const std::string& cause) {
    const TempFolder logs;
    ChildProcess child(program, arguments, logs / "log");
    child.WriteLine("state");
    // A failed ASSERT leaves only this function, so the caller still goes on to its next program
    // or cleanup.
    ASSERT_FALSE(child.ReadLine()) << program << " has started in spite of " << cause;
    EXPECT_EQ(child.Finish(), exitCode) << program << ": " << cause;
    const std::string said = ReadFile(logs / "log");
    EXPECT_THAT(said, testing::StartsWith(program + ": "));
    EXPECT_THAT(said, HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

// Keyed by path, so a regular file that is added, removed or renamed shows up as well as changed
// bytes. Permissions and empty folders do not count.
std::map<fs::path, size_t> Fingerprints(const fs::path& folder) {
    std::map<fs::path, size_t> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path()] = std::hash<std::string>()(ReadFile(entry.path()));
    }
    return files;
}

TEST(CommandLine, EveryProgramHasHelpAndRefusesABadOption) {
    const TempFolder logs;
    for (const char* program : {"tarvexo", "tarvexo-server", "tarvexo-drive"}) {
        ChildProcess child(program, {"--help"}, logs / "log");
        std::string help;
        while (const auto line = child.ReadLine()) help += *line;
        EXPECT_THAT(help, HasSubstr("--gift-switch")) << program;
        EXPECT_EQ(child.Finish(), 0) << program;
        ExpectRefusal(program, {"--gift-switch", "maybe"}, kBadOption, "maybe");
    }
}

// The folder of somebody who has played.
class DataFolder : public testing::Test {
protected:
    void SetUp() override {
        player.Start();
        player.Quit();
    }

    void ExpectRefusedUntouched(const fs::path& culprit) {
        // Taken after the test has done its damage, so the damaged state itself is what must
        // survive both starts.
        const auto before = Fingerprints(folder);
        ExpectRefusal("tarvexo-drive", {"--data-dir", folder}, kCannotStart, culprit);
        ExpectRefusal("tarvexo-server", {"--db", database, "--port", "0"}, kCannotStart, culprit);
        EXPECT_EQ(Fingerprints(folder), before);
    }

    // Must stay above the two paths, which are initialised from it in order of declaration.
    Player player;
    const fs::path folder = player.DataDir();
    const fs::path database = folder / "server.db";
};

TEST_F(DataFolder, ThatCannotBeWrittenIsNamed) {
    // Permissions bind root too once the programs that it starts get no capabilities.
    if (geteuid() == 0 && prctl(PR_SET_SECUREBITS, SECBIT_NOROOT) != 0) GTEST_SKIP() << "root may write anywhere";
    for (const fs::path& path : {folder, database}) {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
        ExpectRefusedUntouched(path);
        // Given back before the next round, so that only one path is at fault at a time and the
        // last Start can write again.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
    // The database is a regular file, so no folder can exist beneath it.
    ExpectRefusal("tarvexo-drive", {"--data-dir", database / "below"}, kCannotStart, database);
    player.Start();
}

TEST_F(DataFolder, WithADamagedDatabaseIsNamedAndKept) {
    constexpr size_t kPage = 4096;
    const std::string sound = ReadFile(database);
    // Each entry is built from the sound bytes, so damages do not add up. The last replaces bytes
    // 4096 to 8191 and keeps the length; its final substr throws if the database is shorter than
    // 8192 bytes.
    const std::pair<const char*, std::string> damages[] = {
        {"another kind of file", std::string(kPage, 'x')},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"overwritten behind the schema", sound.substr(0, kPage) + std::string(kPage, 'x') + sound.substr(2 * kPage)},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        WriteFileAtomic(database, bytes);
        ExpectRefusedUntouched(database);
    }
}

}  // namespace
}  // namespace tarvexo
