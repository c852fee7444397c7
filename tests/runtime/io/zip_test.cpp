#include "runtime/io/zip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/io/crypto.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ZipTest, KeepsNamesOrderAndContent) {
    const TempFolder folder;
    const std::string large = SecureRandomBytes(100'000);
    WriteZip(folder / "a.zip", {{"z/", ""}, {"z/图.bin", large}, {"empty", ""}});

    const ZipReader archive(folder / "a.zip");
    EXPECT_THAT(archive.Names(), ElementsAre("z/", "z/图.bin", "empty"));
    EXPECT_EQ(archive.Read("z/图.bin"), large);
    EXPECT_EQ(archive.Read("empty"), "");
    EXPECT_THROW(archive.Read("absent"), ZipError);
}

TEST(ZipTest, APasswordIsNeededToRead) {
    const TempFolder folder;
    WriteZip(folder / "a.zip", {{"note", "hidden"}}, "sesame");
    EXPECT_EQ(ZipReader(folder / "a.zip", "sesame").Read("note"), "hidden");
    EXPECT_THROW(ZipReader(folder / "a.zip").Read("note"), ZipError);
    EXPECT_THROW(ZipReader(folder / "a.zip", "barley").Read("note"), ZipError);
}

TEST(ZipTest, DamageIsAnErrorThatNamesTheFile) {
    const TempFolder folder;
    const std::string content = SecureRandomBytes(1000);
    WriteZip(folder / "good.zip", {{"data", content}});
    const std::string good = ReadFile(folder / "good.zip");
    std::string flipped = good;
    flipped[500] ^= 1;

    for (const std::string& bytes : {flipped, good.substr(0, 600), std::string("not a zip")}) {
        WriteFileAtomic(folder / "bad.zip", bytes);
        EXPECT_THAT([&] { ZipReader(folder / "bad.zip").Read("data"); }, ThrowsMessage<ZipError>(HasSubstr("bad.zip")));
    }
}

TEST(GzipTest, RoundTripsAndRefusesDamageAndBombs) {
    for (const std::string& text : {std::string(), std::string(1 << 20, 'a'), SecureRandomBytes(70'000)}) {
        EXPECT_EQ(Gunzip(Gzip(text)), text);
    }
    const std::string packed = Gzip(std::string(1 << 20, 'a'));
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), ZipError);
    EXPECT_THROW(Gunzip("junk"), ZipError);
    EXPECT_THROW(Gunzip(packed, 1000), ZipError);
}

}  // namespace
}  // namespace tarvexo
