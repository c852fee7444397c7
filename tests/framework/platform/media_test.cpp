/*
 * Encodes tiny Theora clips in memory, plays them through VideoPlayerComponent and judges the
 * outcome by single pixels of the screen. EncodeClip() builds the file, Play() starts it on a new
 * object and ends counts the end callbacks. Roughly() reduces a pixel to full or empty channels,
 * so losses from compression and colour conversion do not matter. The last test uses a running
 * clip as a known picture for screenshots.
 */
#include <gmock/gmock.h>
#include <theora/theoraenc.h>

#include "framework/platform/media/screenshot_mgr.h"
#include "framework/platform/media/video_player_component.h"
#include "framework/ui/camera/camera_mgr.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo {
namespace {

// A colour in the form the encoder takes, luma and two chroma values; 128 in both chroma values
// means no tint.
struct Shade {
    uint8_t y, cb, cr;
};
constexpr Shade kRed{81, 90, 240};
constexpr Shade kBlue{41, 240, 110};
constexpr Shade kWhite{235, 128, 128};

// Theora needs frame sizes that are multiples of 16, and the chroma planes below need an even
// side.
constexpr int kSide = 32;
constexpr int kFramesPerSecond = 10;

// A square clip whose upper half has one of these shades in each frame; the lower half is white.
std::string EncodeClip(const std::vector<Shade>& frames) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSide;
    info.fps_numerator = kFramesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // The highest quality Theora offers, which keeps the flat colours close to their input.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::string file;
    ogg_packet packet;
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces each packet into a page right away, so nothing is left inside the stream
        // when the file is returned.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) write();
    for (const Shade& shade : frames) {
        const auto plane = [](int side, uint8_t upper, uint8_t lower) {
            std::vector<uint8_t> samples(side * side, lower);
            // Rows are stored from the top, so the first half of the samples is the upper half of
            // the picture: 512 of 1024 for the 32 by 32 plane.
            std::fill_n(samples.begin(), samples.size() / 2, upper);
            return samples;
        };
        // In 4:2:0 each chroma plane has half the luma's width and height, here 16 by 16.
        constexpr int kHalf = kSide / 2;
        auto y = plane(kSide, shade.y, kWhite.y);
        auto cb = plane(kHalf, shade.cb, kWhite.cb);
        auto cr = plane(kHalf, shade.cr, kWhite.cr);
        th_ycbcr_buffer planes = {
            {kSide, kSide, kSide, y.data()}, {kHalf, kHalf, kHalf, cb.data()}, {kHalf, kHalf, kHalf, cr.data()}};
        // The encoder must be told which frame is the last. The loop below finds it by comparing
        // addresses, which works only because shade is a reference into frames.
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, &shade == &frames.back(), &packet) > 0) write();
    }

    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    return file;
}

// Each channel rounded to none or full, as 0xRRGGBB.
uint32_t Roughly(uint32_t pixel) {
    // Keeps the top bit of each channel and spreads it over the whole byte: 0xEB1020 becomes
    // 0x800000, then 0x010000, then 0xFF0000. Anything above the lower 24 bits is dropped.
    return ((pixel & 0x808080) >> 7) * 0xFF;
}

class MediaTest : public HostedAppFixture {
protected:
    void SetUp() override { Boot(); }

    // Returns a Handle since the object is removed when its clip ends, and the caller wants to see
    // that happen.
    Handle<SceneObject> Play(const std::string& clipName) {
        auto& player = SceneObject::Make("video").AddComponent<VideoPlayerComponent>();
        player.Init(*CameraMgr::Instance().mainCamera, {&owner, [this] { ++ends; }});
        player.Play(clipName);
        return player.Object();
    }
    Bitmap SavedScreenshot() {
        // The file is ready only after a frame has passed. Each shot uses the same file name, so
        // it must be decoded before the next one is taken.
        Step();
        return DecodeBitmap(ReadFile(DataFolder() / "Screenshot.png"), "screenshot");
    }

    int ends = 0;
};

TEST_F(MediaTest, AClipPlaysFittedAndFastThenRemovesItsPlayer) {
    // Sixteen frames at 10 per second would last 1.6 seconds at normal speed. The clip is over
    // after 1.2 seconds here, but not yet after 0.8.
    std::vector<Shade> frames(8, kRed);
    frames.insert(frames.end(), 8, kBlue);
    WriteAsset("video/intro.ogv", EncodeClip(frames));
    const Handle<SceneObject> object = Play("intro.ogv");

    Wait(0.3);
    const Bitmap screen = Capture();
    // Three points in one column: 400 lies in the coloured upper half, 900 in the white lower half
    // and 200 above the square clip, where the screen stays black.
    EXPECT_EQ(Roughly(screen.At(360, 400)), 0xFF0000u);
    EXPECT_EQ(Roughly(screen.At(360, 900)), 0xFFFFFFu);
    EXPECT_EQ(Roughly(screen.At(360, 200)), 0u);
    Wait(0.5);
    EXPECT_EQ(Roughly(Capture().At(360, 400)), 0x0000FFu);
    EXPECT_EQ(ends, 0);

    Wait(0.4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(Roughly(Capture().At(360, 400)), 0u);
}

TEST_F(MediaTest, AClipThatCannotBePlayedEndsOnceWithALogLine) {
    const std::string clip = EncodeClip(std::vector<Shade>(4, kRed));
    WriteAsset("video/empty.ogv", "");
    WriteAsset("video/junk.ogv", std::string(5000, 'x'));
    // The first 150 bytes end within the headers, before any picture data.
    WriteAsset("video/cut.ogv", clip.substr(0, 150));
    for (const char* name : {"absent.ogv", "empty.ogv", "junk.ogv", "cut.ogv"}) Play(name);
    Wait(0.5);
    // Each of the four clips must report its end even though it never showed a frame; otherwise
    // whoever waits for the callback would wait forever.
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(CountLogged("[VideoPlayerComponent]Error:"), 4);
}

TEST_F(MediaTest, AScreenshotTakesItsRectangleFromTheBottomLeftAndIsClipped) {
    // Thirty frames keep the clip running through both shots. As all are alike, a shot can be
    // compared with a screen captured a frame later.
    WriteAsset("video/still.ogv", EncodeClip(std::vector<Shade>(30, kRed)));
    Play("still.ogv");
    Wait(0.2);
    ScreenshotMgr& mgr = ScreenshotMgr::Instance();
    mgr.CaptureScreenshot();
    const Bitmap whole = SavedScreenshot();
    EXPECT_TRUE(whole == Capture());

    // The rectangle covers the rows from 540 to 740 above the bottom, around the clip's colour
    // border, so row 10 of the shot is red and row 190 white. Column 150 is 620 + 150 = 770,
    // beyond the right edge of the screen: the shot keeps its full width and stays black there.
    mgr.captureX = 620;
    mgr.captureY = 540;
    mgr.captureWidth = 200;
    mgr.captureHeight = 200;
    mgr.CustomCaptureScreenshot();
    const Bitmap part = SavedScreenshot();
    ASSERT_EQ(part.width, 200);
    EXPECT_EQ(Roughly(part.At(50, 10)), 0xFF0000u);
    EXPECT_EQ(Roughly(part.At(50, 190)), 0xFFFFFFu);
    EXPECT_EQ(Roughly(part.At(150, 190)), 0u);
}

}  // namespace
}  // namespace tarvexo
