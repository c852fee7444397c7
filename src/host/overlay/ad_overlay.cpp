/*
 * Draws the placeholder for the advertisement that the AdPlayer is showing, and turns pointer and
 * key input into Close and Click on that player. Advance feeds the player frame time; Draw and
 * Inspect then read the same ad through the same text helpers, so what is inspected matches what
 * is drawn. Both dereference Showing(), so they may run only while IsShown holds. The press on the
 * close button is remembered between calls of OnPointer and also decides how the button is drawn.
 */
#include "host/overlay/ad_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"
#include "runtime/io/text_format.h"

namespace tarvexo::host {
namespace {

using Ad = AdPlayer::Ad;

// The boxes from here to kNote are all centred on x = 360, as in 130 + 460 / 2 for the title,
// which overlaps the panel's top edge by 50.
constexpr Rect kTitle{130, 290, 460, 100};
constexpr Rect kPanel{60, 340, 600, 600};
constexpr Rect kScreen{100, 424, 520, 290};
constexpr Rect kBar{100, 742, 520, 36};
constexpr Rect kCountdown{100, 790, 520, 60};
constexpr Rect kHint{100, 850, 520, 44};
constexpr Rect kNote{60, 976, 600, 80};

constexpr const char* kNoteText = "This is only a placeholder.\nNo advertisement is loaded.";
constexpr float kPressedScale = 0.92f;

bool IsVideo(const Ad& ad) {
    return ad.kind == AdPlayer::Kind::Video;
}

const char* TitleText(const Ad& ad) {
    return IsVideo(ad) ? "Rewarded video" : "Short break";
}

std::string CountdownText(const Ad& ad) {
    // Rounds up and stops at 1, so that the count never reads 0: of 3 seconds, 0.5 elapsed shows
    // 3, 2.2 shows 1, and 3.0 still shows 1.
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil(DesktopHost::kAdSeconds - ad.elapsed)));
    return Format(IsVideo(ad) ? "Reward in {0}" : "Back in {0}", secondsLeft);
}

const char* HintText(const Ad& ad) {
    return IsVideo(ad) ? "Closing early forfeits the reward" : "You can close this at any time";
}

TextStyle Centred(float size, const char* color) {
    return {.size = size, .color = ThemeColor(color), .align = TextAlign::Center, .valign = TextVAlign::Middle};
}

Shape Slab(const char* tone) {
    return Shape::Slab(FindTone(tone).value());
}

void DrawFace(Painter& painter, Vec2 center) {
    const Color ink = ThemeColor("ink");
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye = center + Vec2(side * 15, -10);
        painter.Draw(Shape::Box(ink, Shape::kRound), Rect::Around(eye, {12, 16}));
        painter.Draw(Shape::Box(Color::White(), Shape::kRound), Rect::Around(eye + Vec2(-2, -3), {4, 4}));
    }
    // Half of a round box is filled, which leaves a half disc for the mouth.
    painter.Draw(Shape::Box(ink, Shape::kRound), Rect::Around(center + Vec2(0, 4), {24, 24}),
                 {.fill = {.method = FillMethod::Vertical, .amount = 0.5f}});
}

// The "film": a row of blocks that hop one after another.
void DrawHoppingBlocks(Painter& painter, float elapsed) {
    constexpr std::array kTones{"coral", "sun", "mint", "sky"};
    constexpr float kSide = 92;
    constexpr float kPitch = 112;
    constexpr float kHopHeight = 120;
    constexpr float kHopsPerSecond = 1.4f;
    constexpr float kLag = 0.16f;

    painter.Draw(Shape::Tile(), kScreen);
    // Centres the row: four blocks have three pitches between them, 336 in all, so the first
    // centre lies 168 left of the middle, at x = 192. A resting block stands 30 above the bottom
    // of kScreen.
    const Vec2 first(kScreen.Center().x - kPitch * (kTones.size() - 1) / 2, kScreen.Bottom() - 30 - kSide / 2);
    for (size_t i = 0; i < kTones.size(); ++i) {
        const auto place = static_cast<float>(i);
        // Each block runs 0.16 of a hop behind its left neighbour. The clamp keeps it on the
        // ground until its turn; without it the last block, which waits 0.48 / 1.4 or about 0.34
        // seconds, would start in mid-air.
        const float phase = std::max(0.0f, elapsed * kHopsPerSecond - place * kLag);
        // The absolute sine gives one hop for each whole step of phase, highest at the half, where
        // the block is 120 up. It is negated because y grows downwards.
        const Vec2 center = first + Vec2(place * kPitch, -kHopHeight * std::abs(std::sin(phase * kPi)));
        painter.Draw(Slab(kTones[i]), Rect::Around(center, {kSide, kSide}));
        DrawFace(painter, center);
    }
}

void DrawTitle(Painter& painter, const char* title) {
    const Shape ribbon = Slab("grape");
    painter.Draw(ribbon, kTitle);
    TextStyle style = Centred(44, "white");
    style.outline = 5;
    style.outlineColor = ThemeColor("grape-dark");
    // The text's box leaves out the ribbon's lip, so that the title is centred on the face above
    // it.
    painter.DrawText(title, style, {kTitle.x, kTitle.y, kTitle.width, kTitle.height - ribbon.LipAt(kTitle.Size())});
}

void DrawProgress(Painter& painter, float amount) {
    constexpr float kInset = 5;
    painter.Draw(Shape::Pill(), kBar);
    painter.Draw(Shape::Bar(FindTone("sun").value()), Rect::Around(kBar.Center(), kBar.Size() - 2 * kInset),
                 {.fill = {.method = FillMethod::Horizontal, .amount = Clamp01(amount)}});
}

void DrawCloseButton(Painter& painter, bool pressed) {
    // Keeps the move, scale and turn below to this button.
    const Painter::Scope scope(painter);
    painter.Translate(AdOverlay::kCloseButton.Center());
    painter.Scale(Vec2(pressed ? kPressedScale : 1.0f));
    painter.Draw(Shape::Badge(FindTone("coral").value()), Rect::Around({0, 0}, AdOverlay::kCloseButton.Size()));
    // Comes after the badge, so that only the two strokes turn and their plus becomes a cross.
    painter.Rotate(45);
    const Shape stroke = Shape::Box(Color::White(), Shape::kRound);
    painter.Draw(stroke, Rect::Around({0, 0}, {44, 10}));
    painter.Draw(stroke, Rect::Around({0, 0}, {10, 44}));
}

}  // namespace

void AdOverlay::Advance() {
    // A stalled or suspended process must not count as watching.
    player_.Advance(std::min(Time::UnscaledDelta(), Time::kLongestFrame));
}

void AdOverlay::Draw(Painter& painter) {
    const Ad& ad = *player_.Showing();
    painter.Draw(Shape{.top = Color::Rgb(0x231C63), .bottom = Color::Rgb(0x8452C4)}, kDesignRect);
    painter.Draw(Shape::Panel(), kPanel);
    DrawTitle(painter, TitleText(ad));
    DrawHoppingBlocks(painter, ad.elapsed);
    DrawProgress(painter, ad.elapsed / DesktopHost::kAdSeconds);
    painter.DrawText(CountdownText(ad), Centred(44, "grape-dark"), kCountdown);
    painter.DrawText(HintText(ad), Centred(26, "cocoa"), kHint);
    painter.DrawText(kNoteText, Centred(26, "white"), kNote);
    DrawCloseButton(painter, closePressed_);
}

void AdOverlay::OnPointer(const PointerInput& input) {
    const bool onClose = kCloseButton.Contains(input.position);
    // Leaves before the press is updated, so a pointer that slides off the button and back before
    // its release still closes.
    if (input.phase == PointerPhase::Move) return;
    // The break pressed may have ended by itself and another begun before the release.
    if (input.phase == PointerPhase::Up && closePressed_ && onClose && pressedAd_ == player_.Showing()) {
        player_.Close();
    } else if (input.phase == PointerPhase::Up && kScreen.Contains(input.position)) {
        player_.Click();
    }
    // Only a press on the button sets this; any other phase that gets this far clears it. It must
    // come after the release is judged above, which needs the old value.
    closePressed_ = input.phase == PointerPhase::Down && onClose;
    pressedAd_ = player_.Showing();
}

// Reports every key press as taken, whether or not it closes something, but not releases. Repeats
// are skipped, so holding the back key does not go on to close the next advertisement.
bool AdOverlay::OnKey(const KeyInput& input) {
    if (input.key == Key::Back && input.down && !input.repeat) player_.Close();
    return input.down;
}

void AdOverlay::Inspect(Inspection& inspection) {
    const Ad& ad = *player_.Showing();
    // The toast and banner overlays give this same "Host/" prefix to ShownAreas when they look for
    // what they would hide.
    const std::string root = IsVideo(ad) ? "Host/video/" : "Host/interstitial/";
    inspection.texts.push_back({root + "title", TitleText(ad), kTitle});
    inspection.texts.push_back({root + "countdown", CountdownText(ad), kCountdown});
    inspection.texts.push_back({root + "hint", HintText(ad), kHint});
    inspection.texts.push_back({root + "note", kNoteText, kNote});
    inspection.targets.push_back({root + "btn_close", kCloseButton, kCloseButton.Center()});
}

}  // namespace tarvexo::host
