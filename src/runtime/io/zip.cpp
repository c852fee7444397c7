/*
 * Reads and writes zip archives through libzip and gzip streams through zlib, and turns the
 * libraries' error codes into ZipError. Reading and writing an archive both start in Open, whose
 * handle discards the archive when dropped, so an exception on the way closes it without writing.
 * A ZipReader lists the entry names once, on construction; a name's position in that list is also
 * the index by which libzip opens the entry. Gzip and Gunzip each set up a stream, which Pump then
 * drives to its end.
 */
#include "runtime/io/zip.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace tarvexo {
namespace {

constexpr int kCompressionLevel = 5;
constexpr std::size_t kChunkBytes = 16 << 10;
// MAX_WBITS is 15; adding 16 gives 31, which makes zlib write and expect the gzip header and
// CRC-32 trailer instead of its own format.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw ZipError(file.string() + ": " + why);
}

ArchiveHandle Open(const std::filesystem::path& file, int flags, const std::string& password) {
    int code = 0;
    ArchiveHandle archive(zip_open(file.c_str(), flags, &code), &zip_discard);
    if (!archive) {
        // A failed zip_open leaves just a code and no archive to ask. `why` copies the message
        // before zip_error_fini releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(file, why);
    }
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
    return archive;
}

// libzip does not copy the content here and reads it in zip_close, so `entry` must stay alive and
// unchanged until then. On false, the reason can be read from the archive with zip_strerror.
bool AddEntry(zip_t* archive, const ZipEntry& entry, bool encrypted) {
    if (entry.name.ends_with('/')) return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;

    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds; after a failure it still has
        // to be freed here. A null source is ignored.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0 &&
           (!encrypted || zip_file_set_encryption(archive, index, ZIP_EM_AES_256, nullptr) == 0);
}

// Runs `input` through a zlib stream that is already set up, and ends that stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp),
                 std::size_t maxBytes) {
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    if (input.size() > std::numeric_limits<uInt>::max()) throw ZipError("gzip: the input is too large");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kChunkBytes> chunk;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream, Z_FINISH);
        // When the chunk is full, deflate answers Z_OK and inflate Z_BUF_ERROR; both call for
        // another round. Z_BUF_ERROR with room left means that the input ran out, so an empty or
        // cut-off gzip stream counts as damaged.
        const bool wantsRoom = result == Z_BUF_ERROR && stream.avail_out == 0;
        if (result != Z_OK && result != Z_STREAM_END && !wantsRoom) throw ZipError("gzip: the stream is damaged");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by 16 KiB at most before the
        // work stops. Exactly `maxBytes` is still accepted.
        if (output.size() > maxBytes) throw ZipError("gzip: the content is too large");
    }
    return output;
}

}  // namespace

struct ZipReader::Archive {
    std::filesystem::path file;
    ArchiveHandle handle;
};

ZipReader::ZipReader(const std::filesystem::path& file, const std::string& password)
    : archive_(std::make_unique<Archive>(Archive{file, Open(file, ZIP_RDONLY, password)})) {
    zip_t* archive = archive_->handle.get();
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!name) Fail(file, zip_strerror(archive));
        names_.emplace_back(name);
    }
}

// Defined here because destroying `archive_` needs the complete Archive, which the header only
// declares.
ZipReader::~ZipReader() = default;

bool ZipReader::Contains(const std::string& name) const {
    return std::ranges::find(names_, name) != names_.end();
}

std::string ZipReader::Read(const std::string& name) const {
    // If two entries share a name, the first one is read.
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) Fail(archive_->file, "no entry '" + name + "'");
    std::string content;
    ReadChunks(found - names_.begin(), [&](std::string_view chunk) { content += chunk; });
    return content;
}

void ZipReader::ReadChunks(std::size_t index, const std::function<void(std::string_view)>& sink) const {
    zip_t* archive = archive_->handle.get();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) Fail(archive_->file, zip_strerror(archive));

    std::array<char, kChunkBytes> chunk;
    // zip_fread gives 0 at the end and a negative count on failure. A wrong checksum shows only
    // once the data has been read, so `sink` may have received every piece before this throws.
    // Each piece is valid only during its call, as the next one overwrites the chunk.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) Fail(archive_->file, names_[index] + ": " + zip_file_strerror(entry.get()));
        sink({chunk.data(), static_cast<std::size_t>(count)});
    }
}

// Nothing reaches the disk before zip_close, so a failure while adding entries leaves an existing
// file as it was.
void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries, const std::string& password) {
    ArchiveHandle archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE, password);
    for (const ZipEntry& entry : entries) {
        if (!AddEntry(archive.get(), entry, !password.empty()))
            Fail(file, entry.name + ": " + zip_strerror(archive.get()));
    }
    // Closing writes a temporary file and renames it; it frees the archive only when that worked.
    if (zip_close(archive.get()) != 0) Fail(file, zip_strerror(archive.get()));
    // The archive is already freed; without this the handle would discard it a second time.
    static_cast<void>(archive.release());
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw ZipError("gzip: out of memory");
    }
    return Pump(stream, bytes, deflate, deflateEnd, std::numeric_limits<std::size_t>::max());
}

std::string Gunzip(std::string_view bytes, std::size_t maxBytes) {
    // The zeroed fields tell zlib to use its own allocator and that no input is waiting yet.
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw ZipError("gzip: out of memory");
    return Pump(stream, bytes, inflate, inflateEnd, maxBytes);
}

}  // namespace tarvexo
