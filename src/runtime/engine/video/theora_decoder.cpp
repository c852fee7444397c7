/*
 * Unpacks an Ogg file held in memory and decodes its Theora track. The constructor copies the
 * bytes into the Ogg reader, finds the track and reads its headers, so a constructed decoder is
 * ready for its first frame. From then on packets are pulled on demand: NextPage feeds PeekPacket,
 * which feeds NextFrame. NextFrame only advances the decoder, and the costlier conversion to
 * pixels waits until Pixels is called.
 */
#include "runtime/engine/video/theora_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace tarvexo {
namespace {

// A header may claim any size; the decoder would allocate it.
constexpr uint32_t kMaxFrameSide = 8192;

// A track's first page is flagged as such and begins with its codec's signature, here the byte
// 0x80 and "theora". The view is bounded by the page's length, so a shorter body simply does not
// match.
bool StartsTheoraTrack(const ogg_page& page) {
    constexpr std::string_view kSignature = "\x80theora";
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && body.starts_with(kSignature);
}

// Clamping matters because extreme samples leave the range: a luma of 255 gives 1.164 * 239, about
// 278, which becomes 255.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Studio-range Y'CbCr with the BT.601 weights, which both of the format's colour spaces use.
uint32_t ToPixel(uint8_t y, uint8_t cb, uint8_t cr) {
    // Luma 16 with neutral chroma (128) gives 0xFF000000 and luma 235 gives 0xFFFFFFFF, since
    // 1.164 * 219 rounds to 255.
    const float luma = 1.164f * (static_cast<float>(y) - 16);
    const float blue = static_cast<float>(cb) - 128;
    const float red = static_cast<float>(cr) - 128;
    return 0xFF000000 | ToByte(luma + 1.596f * red) << 16 | ToByte(luma - 0.392f * blue - 0.813f * red) << 8 |
           ToByte(luma + 2.017f * blue);
}

}  // namespace

// Owns the state of both C libraries. The decoder's constructor makes it before anything can
// throw, so a rejected clip is still released here, with the setup and decoder possibly null.
struct TheoraDecoder::Stream {
    Stream() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (hasTrack) ogg_stream_clear(&track);
        ogg_sync_clear(&sync);
    }

    // The whole file is buffered beforehand, so a result of 0, which asks for more data, means the
    // end of the file.
    bool NextPage(ogg_page& page) {
        int result = 0;
        do {
            result = ogg_sync_pageout(&sync, &page);
        } while (result < 0);  // skipped bytes that belong to no page
        return result > 0;
    }

    void FindTrack() {
        ogg_page page{};
        while (NextPage(page)) {
            if (!StartsTheoraTrack(page)) continue;
            hasTrack = ogg_stream_init(&track, ogg_page_serialno(&page)) == 0;
            // The matching page goes into the stream as well, because it carries the first header
            // packet.
            if (hasTrack && ogg_stream_pagein(&track, &page) == 0) return;
        }
        throw std::runtime_error("not an Ogg Theora clip");
    }

    // Leaves the track's next packet in the stream, to be taken with DropPacket.
    bool PeekPacket(ogg_packet& packet) {
        for (;;) {
            const int result = ogg_stream_packetpeek(&track, &packet);
            if (result > 0) return true;
            if (result < 0) throw std::runtime_error("the clip has a gap");
            ogg_page page{};
            if (!NextPage(page)) return false;
            ogg_stream_pagein(&track, &page);  // refuses the pages of other tracks
        }
    }
    void DropPacket() { ogg_stream_packetout(&track, nullptr); }

    void ReadHeaders() {
        ogg_packet packet{};
        while (PeekPacket(packet)) {
            const int result = th_decode_headerin(&info, &comment, &setup, &packet);
            if (result < 0) throw std::runtime_error("the clip's header is damaged");
            // This is why packets are peeked at first: the one that ends the headers is already
            // picture data and must stay for NextFrame.
            if (result == 0) break;  // the first frame
            DropPacket();
        }
        if (info.frame_width > kMaxFrameSide || info.frame_height > kMaxFrameSide) {
            throw std::runtime_error("the clip's frames are too large");
        }
        // The setup is still null if the packets ran out before all headers were read; the decoder
        // then stays null too.
        if (setup != nullptr) decoder = th_decode_alloc(&info, setup);
        if (decoder == nullptr) throw std::runtime_error("the clip's header is incomplete");
    }

    ogg_sync_state sync{};
    ogg_stream_state track{};
    bool hasTrack = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool hasFrame = false;
};

TheoraDecoder::TheoraDecoder(const std::string& bytes) : stream_(std::make_unique<Stream>()) {
    const auto size = static_cast<long>(bytes.size());
    char* buffer = ogg_sync_buffer(&stream_->sync, size);
    if (buffer == nullptr) throw std::runtime_error("the clip is too large");
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&stream_->sync, size);
    stream_->FindTrack();
    stream_->ReadHeaders();
}

TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const {
    // The visible picture, not the coded frame, whose sides are multiples of 16: a height of 1080
    // is coded as 1088.
    return static_cast<int>(stream_->info.pic_width);
}

int TheoraDecoder::Height() const {
    return static_cast<int>(stream_->info.pic_height);
}

double TheoraDecoder::FrameSeconds() const {
    // The rate is a fraction: 30000/1001 frames a second give about 0.0334 s.
    return static_cast<double>(stream_->info.fps_denominator) / stream_->info.fps_numerator;
}

bool TheoraDecoder::NextFrame() {
    ogg_packet packet{};
    if (!stream_->PeekPacket(packet)) return false;
    if (th_decode_packetin(stream_->decoder, &packet, nullptr) < 0) throw std::runtime_error("a frame is damaged");
    // Dropped only after decoding, as the packet's data belongs to the stream.
    stream_->DropPacket();
    stream_->hasFrame = true;
    return true;
}

Bitmap TheoraDecoder::Pixels() const {
    if (!stream_->hasFrame) return {};
    th_ycbcr_buffer planes;
    // The planes point into the decoder's own memory, so they must be converted before the next
    // packet is decoded.
    th_decode_ycbcr_out(stream_->decoder, planes);

    const th_info& info = stream_->info;
    // 4:4:4 has colour samples for every pixel, 4:2:2 halves them across, and 4:2:0 halves them
    // both ways.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto sample = [&planes](int plane, int x, int y) {
        return planes[plane].data[static_cast<ptrdiff_t>(y) * planes[plane].stride + x];
    };

    Bitmap pixels(Width(), Height());
    for (int row = 0; row < Height(); ++row) {
        const int y = row + static_cast<int>(info.pic_y);
        for (int column = 0; column < Width(); ++column) {
            // The offset is added before the shift: with pic_x 1, column 1 is x 2 and uses chroma
            // sample 1, where the column alone would give 0.
            const int x = column + static_cast<int>(info.pic_x);
            const int chromaX = x >> chromaShiftX;
            const int chromaY = y >> chromaShiftY;
            pixels.Row(row)[column] =
                ToPixel(sample(0, x, y), sample(1, chromaX, chromaY), sample(2, chromaX, chromaY));
        }
    }
    return pixels;
}

}  // namespace tarvexo
