/*
 * Writes today's challenge into the preferences at each difficulty, opens the calendar screen and
 * counts the lit stars of the selected day.
 */
#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/app_fixture.h"
#include "ui/G008_dailychallenge.h"

namespace tarvexo {
namespace {

using G008_dailychallenge::com_challenges;
using G008_dailychallenge::com_star;
using ChallengeCalendar = AppFixture;

TEST_F(ChallengeCalendar, TheSelectedDayShowsItsDifficultyInLitStars) {
    Start();
    const std::string today = DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetCurrDateTime());
    // The number of stars is the coefficient plus 2, so 1 gives 3 stars and 3 gives 5.
    for (const auto& [coefficient, stars] : {std::pair{1, 3}, {2, 4}, {3, 5}}) {
        // The entry must be in place before the screen opens. Each round closes the screen again,
        // so the next difficulty is read by a new opening.
        Prefs().Daily_challenge()[today] = {.id = 1, .param = 5, .desc = "Clear {0} rows", .coefficient = coefficient};
        Open("DailyChallengeUI");
        const auto screen = UIMgr::Instance().GetDynamicUI("DailyChallengeUI")->baseUI.As<com_challenges>();
        ASSERT_EQ(screen->list_star->ItemCount(), stars) << "difficulty " << coefficient;
        for (int star = 0; star < stars; ++star) {
            EXPECT_EQ(screen->list_star->ItemAt<com_star>(star)->cont_starStatus->SelectedIndex(),
                      com_star::Starstatus_light)
                << "star " << star << " of difficulty " << coefficient;
        }
        Tap("DailyChallengeUI/btn_close");
        WaitForClosed("DailyChallengeUI");
    }
}

}  // namespace
}  // namespace tarvexo
