#include "runtime/toolkit/count_up.h"

#include "runtime/io/text.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

TEST(CountUpText, OnlyTheFirstNumberIsReplaced) {
    const struct {
        const char* shown;
        const char* number;
        const char* expected;
    } cases[] = {
        {"$22.75", "23.00", "$23.00"},
        {"+ $1.25", "2.00", "+ $2.00"},
        {"12/100", "13.50", "13.50/100"},
        {"1,234 gems", "1,300", "1,300 gems"},
        {"1.2K", "1.3K", "1.3K"},
        {"-3 left", "4", "4 left"},
        {"$5.", "6", "$6."},
        {"[color=#FD2500]$5[/color] won", "6", "[color=#FD2500]$6[/color] won"},
        {"[b", "6", "6"},
        {"none", "7", "7"},
        {"", "7", "7"},
    };
    for (const auto& each : cases) EXPECT_EQ(ReplaceNumber(each.shown, each.number), each.expected) << each.shown;
}

class CountUp : public ToolkitFixture {
protected:
    static std::string Cents(double value) { return FormatNumber(value, "0.00"); }

    // The number that the label shows after its "$".
    double Shown() const {
        EXPECT_EQ(label->Text().substr(0, 1), "$");
        return ParseDouble(label->Text().substr(1)).value_or(-1);
    }

    Handle<Label> label = Show(R"(<text name="t">$22.75</text>)")->GetChild<Label>("t");
};

TEST_F(CountUp, KeepsTheTextAroundItsNumberWhileItCountsAndWhenAnotherTakesOver) {
    ShowNumber(*label, Cents(22.75));
    Tween first = tarvexo::CountUp(*label, 22.75, 30, 1, Cents);
    Wait(0.5);
    EXPECT_GT(Shown(), 22.75);
    EXPECT_LT(Shown(), 30);

    first.Kill();
    const double reached = Shown();
    tarvexo::CountUp(*label, reached, 40, 1, Cents);
    Wait(0.5);
    EXPECT_GT(Shown(), reached);
    Wait(1);
    EXPECT_EQ(label->Text(), "$40.00");
}

}  // namespace
}  // namespace tarvexo
