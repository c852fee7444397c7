/*
 * Turns what a debugging panel describes each frame into a flat list of items, then draws,
 * hit-tests and inspects that list until the next frame replaces it. Pointer and wheel events
 * arrive between frames and are summed up; Advance takes the sum and runs OnGui, whose layout
 * calls spend it on window drags, scrolling and taps. Layout is a cursor that moves down, or
 * across within a row. The single line of screen text keeps no list and reads its owner afresh at
 * each call.
 */
#include "runtime/engine/debug/debug_gui.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

constexpr float kTitleHeight = 20.0f;
constexpr float kGap = 3.0f;
constexpr float kCaptionPadding = 6.0f;
constexpr float kFontSize = 14.0f;
// Compared with the length of the whole path, not the distance from its start: 5 out and 5 back
// make 10, which is no tap.
constexpr float kTapSlop = 8.0f;
constexpr float kWheelStep = 2 * DebugGui::kLineHeight;
constexpr Color kWindowColor = Color::Rgb(0x101018, 0.88f);
constexpr Color kTitleColor = Color::Rgb(0x303048);
constexpr Color kButtonColor = Color::Rgb(0x484860);
constexpr Color kScrollColor = Color::Rgb(0x000000, 0.4f);

TextStyle CaptionStyle(const Color& color, TextAlign align) {
    return {.size = kFontSize, .color = color, .align = align, .valign = TextVAlign::Middle};
}

}  // namespace

// Lays the panel out once a frame into a list of items, against which it then draws and tests input.
class DebugPanel::Surface final : public Overlay, private DebugGui {
public:
    explicit Surface(DebugPanel& panel) : Overlay(OverlayOrder::kDebug), panel_(panel) {}

    bool IsShown() const override { return panel_.IsRunning(); }

    // The old items go even when the panel is hidden, so it then neither draws nor hits. The
    // gathered input is taken before that check too, else a tap from before could press a button
    // when the panel comes back.
    void Advance() override {
        items_.clear();
        scrollCount_ = 0;
        const Gesture gesture = std::exchange(pending_, {});
        if (!IsShown()) return;
        gesture_ = gesture;
        panel_.OnGui(*this);
    }

    void Draw(Painter& painter) override {
        for (const Item& item : items_) {
            const Painter::Scope scope(painter);
            painter.Clip(item.clip);
            if (item.background.a > 0.0f) painter.FillRect(item.rect, item.background);
            if (!item.text.empty()) painter.DrawText(item.text, CaptionStyle(item.color, item.align), item.rect);
        }
    }

    bool Hits(Vec2 point) override {
        return std::ranges::any_of(items_, [point](const Item& item) { return item.Covers(point); });
    }

    void OnPointer(const PointerInput& input) override {
        if (input.phase == PointerPhase::Down) {
            grip_ = lastPoint_ = input.position;
            travelled_ = 0.0f;
        }
        // On Down this step is zero, because lastPoint_ was just set. On Up the last step still
        // counts towards the travel before the tap is judged.
        const Vec2 step = input.position - std::exchange(lastPoint_, input.position);
        travelled_ += glm::length(step);
        pending_.drag += step;
        if (input.phase == PointerPhase::Up && travelled_ < kTapSlop) pending_.tap = input.position;
    }

    void OnWheel(Vec2 point, float notches) override {
        // Wheel events within one frame add up, two notches to 88, and the last one's point
        // decides which area they scroll.
        pending_.wheelPoint = point;
        pending_.wheel += notches * kWheelStep;
    }

    void Inspect(Inspection& inspection) override {
        for (const Item& item : items_) {
            const Rect visible = item.rect.Intersection(item.clip);
            if (item.text.empty() || visible.IsEmpty()) continue;
            const std::string path = panel_.Object().Name() + "/" + item.text;
            inspection.texts.push_back({path, item.text, visible});
            if (item.isButton) inspection.targets.push_back({path, visible});
        }
    }

private:
    struct Item {
        Rect rect;
        Rect clip;
        Color background = Color::Clear();
        std::string text;
        Color color;
        TextAlign align = TextAlign::Center;
        bool isButton = false;

        bool Covers(Vec2 point) const { return rect.Contains(point) && clip.Contains(point); }
    };

    // The input of one frame.
    struct Gesture {
        std::optional<Vec2> tap;
        Vec2 drag{};
        Vec2 wheelPoint{};
        float wheel = 0.0f;
    };

    Rect BeginWindow(const Rect& rect, std::string_view title) override {
        window_ = rect;
        // The grip moves with the window; left behind, it would soon lie outside the title strip
        // and the window would stop following. Taking the drag out of the gesture keeps a
        // scrolling area from using it as well. The panel has to pass the returned rectangle in
        // again next frame, else the window jumps back.
        if (Rect{rect.x, rect.y, rect.width, kTitleHeight}.Contains(grip_)) {
            window_.x += gesture_.drag.x;
            window_.y += gesture_.drag.y;
            grip_ += std::exchange(gesture_.drag, {});
        }
        clip_ = window_;
        color_ = Color::White();
        rowHeight_.reset();
        // Covers the whole window, so the gaps between widgets hit as well.
        items_.push_back({window_, clip_, kWindowColor});
        items_.push_back({{window_.x, window_.y, window_.width, kTitleHeight}, clip_, kTitleColor, std::string(title)});
        cursor_ = {window_.x + kGap, window_.y + kTitleHeight + kGap};
        return window_;
    }

    void EndWindow() override { clip_ = {}; }

    void BeginRow() override { rowHeight_ = 0.0f; }

    // The next item starts below the tallest of the row: heights of 22 and 30 move the cursor down
    // by 33, gap included.
    void EndRow() override {
        cursor_ = {window_.x + kGap, cursor_.y + std::exchange(rowHeight_, std::nullopt).value_or(0.0f) + kGap};
    }

    // The content's height is known only once it has been laid out, so the offset is bounded by
    // the previous frame's: 300 of content in a height of 100 scrolls to 200 at most. A new area
    // has 0 there and starts at the top. Areas follow one another and cannot nest, as there is one
    // scrollView_.
    float BeginScroll(float offset, float height) override {
        scrollView_ = Place({window_.width - 2 * kGap, height});
        items_.push_back({scrollView_, clip_, kScrollColor});
        if (scrollView_.Contains(grip_)) offset -= gesture_.drag.y;
        if (scrollView_.Contains(gesture_.wheelPoint)) offset -= gesture_.wheel;
        if (contentHeights_.size() <= scrollCount_) contentHeights_.push_back(0.0f);
        offset = std::clamp(offset, 0.0f, std::max(0.0f, contentHeights_[scrollCount_] - height));
        clip_ = scrollView_.Intersection(window_);
        // Content starts above the view by the offset, and the clip hides what sticks out.
        cursor_.y = contentTop_ = scrollView_.y - offset;
        return offset;
    }

    void EndScroll() override {
        // Heights are kept by the order of the areas, and the index moves on here, so each
        // BeginScroll needs its EndScroll.
        contentHeights_.at(scrollCount_++) = cursor_.y - contentTop_;
        clip_ = window_;
        // Continues below the view, however long the content was.
        cursor_.y = scrollView_.Bottom() + kGap;
    }

    void SetColor(const Color& color) override { color_ = color; }

    void Label(std::string_view text) override {
        const Vec2 size = MeasureText(text, CaptionStyle(color_, TextAlign::Left));
        const Rect rect = Place({size.x, std::max(size.y, kLineHeight)});
        items_.push_back({rect, clip_, Color::Clear(), std::string(text), color_, TextAlign::Left});
    }

    bool Button(std::string_view caption, float width, float height) override {
        if (width <= 0.0f)
            width = MeasureText(caption, CaptionStyle(color_, TextAlign::Center)).x + 2 * kCaptionPadding;
        items_.push_back(
            {Place({width, height}), clip_, kButtonColor, std::string(caption), color_, TextAlign::Center, true});
        const bool tapped = gesture_.tap && items_.back().Covers(*gesture_.tap);
        // Spent on the first button that covers it, so a later one at the same place stays
        // untapped.
        if (tapped) gesture_.tap.reset();
        return tapped;
    }

    bool Toggle(bool on, std::string_view caption) override {
        const bool tapped = Button(caption, 0.0f, kLineHeight);
        // The button was just added, so it is the last item. Its colour shows the state before the
        // tap; the returned one shows once the panel passes it in.
        if (!on) items_.back().background = kScrollColor;
        return on != tapped;
    }

    Rect Place(Vec2 size) {
        const Rect rect{cursor_.x, cursor_.y, size.x, size.y};
        if (rowHeight_) {
            cursor_.x += size.x + kGap;
            rowHeight_ = std::max(*rowHeight_, size.y);
        } else {
            cursor_.y += size.y + kGap;
        }
        return rect;
    }

    DebugPanel& panel_;
    std::vector<Item> items_;

    // Input gathers in pending_ between frames, while gesture_ is what the current layout is
    // spending.
    Gesture pending_;
    Gesture gesture_;
    // Where the pointer went down, carried along with the window that it drags.
    Vec2 grip_{};
    Vec2 lastPoint_{};
    float travelled_ = 0.0f;

    Rect window_;
    Rect clip_;
    Vec2 cursor_{};
    Color color_;
    // Has a value only between BeginRow and EndRow, which is how Place knows to move across.
    std::optional<float> rowHeight_;
    Rect scrollView_;
    float contentTop_ = 0.0f;
    // Of each scrolling area in the previous frame, which bounds its offset in this one.
    std::vector<float> contentHeights_;
    std::size_t scrollCount_ = 0;
};

DebugPanel::DebugPanel() : surface_(std::make_unique<Surface>(*this)) {}
DebugPanel::~DebugPanel() = default;

class ScreenText::Surface final : public Overlay {
public:
    explicit Surface(const ScreenText& owner) : Overlay(OverlayOrder::kDebug), owner_(owner) {}

    bool IsShown() const override { return owner_.IsRunning() && !owner_.text.empty(); }
    void Draw(Painter& painter) override { painter.DrawText(owner_.text, Style(), Box()); }
    void Inspect(Inspection& inspection) override {
        inspection.texts.push_back({owner_.Object().Name(), owner_.text, Box()});
    }

private:
    TextStyle Style() const { return {.size = static_cast<float>(owner_.fontSize), .color = owner_.color}; }

    // The offset has y up and the painter y down, hence the flip. Measured at each call, so a
    // changed text or font size needs no notice.
    Rect Box() const {
        const Vec2 corner = FlipScreenY(owner_.pixelOffset);
        const Vec2 size = MeasureText(owner_.text, Style());
        return {corner.x, corner.y, size.x, size.y};
    }

    const ScreenText& owner_;
};

ScreenText::ScreenText() : surface_(std::make_unique<Surface>(*this)) {}
ScreenText::~ScreenText() = default;

}  // namespace tarvexo
