/*
 * Draws the spin's prize and looks up what sign-ins and tasks pay. SetMaxCount has to run first
 * for each spin: it draws cash or fragments and stores the amount, the cell and the wheel's
 * distance. GetRewardType and GetReward then read that stored result without drawing again. The
 * last fragment amount also stays behind to narrow the next draw.
 */
#include "game/activities/christmas/christmas_model.h"

#include <algorithm>
#include <cmath>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/activity_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_tools.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

constexpr int kFullTurns = 7;
constexpr float kHundredths = 100;

// Ties go to the even hundredth in the default rounding mode: 0.125 gives 0.12 and 0.375 gives
// 0.38.
float RoundHalfToEven(float amount) {
    return static_cast<float>(std::nearbyint(static_cast<double>(amount * kHundredths))) / kHundredths;
}

// Adds up the whole table, including rows already claimed; an empty table gives 0.
template <class Row>
float SumOfRewards(const std::vector<Row>& rows) {
    float sum = 0;
    for (const Row& row : rows) sum += row.reward;
    return sum;
}

}  // namespace

const std::vector<ChristmasSpinVO>& ChristmasActivityModel::GetVoList() {
    return ChristmasSpinVOModel::Instance().GetList();
}

const std::vector<ChristmasSpinDataVO>& ChristmasActivityModel::GetDataVoList() {
    return ChristmasSpinDataVOModel::Instance().GetList();
}

const std::vector<ChristmasSignVO>& ChristmasActivityModel::GetSignsVoList() {
    return ChristmasSignVOModel::Instance().GetList();
}

const std::vector<ChristmasTaskVO>& ChristmasActivityModel::GetChristmasTaskVVoList() {
    return ChristmasTaskVOModel::Instance().GetList();
}

bool ChristmasActivityModel::HasWholePhone() {
    return PreferencesMgr::Instance().IphoneValue() >= kWholePhone;
}

// Only computes the new total, held between 0 and a whole phone; the caller stores it.
float ChristmasActivityModel::FragmentsAfter(float reward) {
    return std::clamp(PreferencesMgr::Instance().IphoneValue() + reward, 0.0f, kWholePhone);
}

// A result of 0 from CanGetPhone means a cash spin. Each call draws anew, so calling it again
// before payment would change the prize.
void ChristmasActivityModel::SetRewardIndex() {
    if (GetVoList().empty()) return;
    if (CanGetPhone() == 0) {
        lastrewardPpk = GpCardCtrl::Instance().NextReward();
        curIndex = GetCurIndex(GetVoList(), lastrewardPpk, kCashCell);
    } else if (CanMaxPhone(lastrewardAverage)) {
        curIndex = GetMinIndex();
    } else {
        curIndex = GetCurIndex(GetVoList(), lastrewardAverage, kFragmentCell);
    }
}

void ChristmasActivityModel::SetMaxCount() {
    SetRewardIndex();
    // Whole turns do not change where the wheel stops: with eight cells, index 3 gives 3 + 7 * 8 =
    // 59 steps, which ends on cell 3 again.
    maxCount = curIndex + kFullTurns * kCells;
}

int ChristmasActivityModel::GetCurIndex(const std::vector<ChristmasSpinVO>& voList, float value, int type) const {
    for (int index = 0; index < std::ssize(voList); ++index) {
        if (voList[index].type != type) continue;
        // The lower bound belongs to the cell and the upper does not, so with cells of 0 to 1 and
        // 1 to 2 an amount of 1 falls in the second.
        if (voList[index].reward.at(0) <= value && value < voList[index].reward.at(1)) return index;
    }
    // Cash too: a spin whose amount no cell holds stops on the lowest fragment cell, and pays what that cell pays.
    return GetMinIndex();
}

int ChristmasActivityModel::GetMinIndex() const {
    const auto lowest = std::ranges::find_if(
        GetVoList(), [](const ChristmasSpinVO& cell) { return cell.type == kFragmentCell && cell.reward.at(0) == 0; });
    // Without a fragment cell that starts at 0, the first cell serves instead.
    return lowest == GetVoList().end() ? 0 : static_cast<int>(lowest - GetVoList().begin());
}

float ChristmasActivityModel::CanGetPhone() {
    const ChristmasSpinDataVO* row = ZqUtils::RowForBalance(GetDataVoList(), &ChristmasSpinDataVO::phone,
                                                            PreferencesMgr::Instance().ChristmasSpinPhoneValue());
    // The row depends on the fragments won by spins so far; no row, or a roll above its
    // probability, means no fragments.
    if (!row || Random::Value() > row->probability) return 0;

    float low = row->rewardRange.at(0);
    float high = row->rewardRange.at(1);
    // The last amount replaces one end of the range. With a range of 0.2 to 1.0 and an average of
    // 0.5, a last amount of 0.8 gives a draw from 0.2 to 0.8, and 0.3 one from 0.3 to 1.0.
    if (lastrewardAverage != 0) (lastrewardAverage > row->rewardAverage ? high : low) = lastrewardAverage;
    lastrewardAverage = RoundHalfToEven(Random::Range(low, high));
    return lastrewardAverage;
}

// Keeps the share of sign-ins and tasks out of the spins' reach. If a whole phone were 10 and that
// share 3, holding 6 would allow a draw of 0.9 but not one of 1.
bool ChristmasActivityModel::CanMaxPhone(float addValue) const {
    return PreferencesMgr::Instance().IphoneValue() + addValue >= kWholePhone - GetSignAndTaskPhoneCount();
}

int ChristmasActivityModel::GetRewardType() const {
    const ChristmasSpinVO* cell = ChristmasSpinVOModel::Instance().GetVOByIndex(curIndex);
    return cell ? cell->type : 0;
}

float ChristmasActivityModel::GetReward(int rewargType) const {
    if (GetVoList().empty()) return 0;
    if (rewargType != kFragmentCell) return ZqUtils::RoundToCents(lastrewardPpk);
    // Checked against the fragments held now, so call it before the prize is credited.
    return CanMaxPhone(lastrewardAverage) ? 0 : ZqUtils::RoundToCents(lastrewardAverage);
}

// Reads the row of the stored day, so it must be called before the sign-in moves that day on. It
// gives 0 past the last row or before the list is built.
float ChristmasActivityModel::GetSignReward() const {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const ChristmasSignVO* day = ChristmasSignVOModel::Instance().GetVOByIndex(prefs.CurchristmasSignDay());
    return day && !prefs.ChristmasSignsList().empty() ? ZqUtils::RoundToCents(day->reward) : 0;
}

float ChristmasActivityModel::GetTaskReward(int index) const {
    const ChristmasTaskVO* task = ChristmasTaskVOModel::Instance().GetVOByIndex(index);
    return task ? task->reward : 0;
}

float ChristmasActivityModel::GetSignPhoneCount() const {
    return SumOfRewards(GetSignsVoList());
}

float ChristmasActivityModel::GetTaskPhoneCount() const {
    return SumOfRewards(GetChristmasTaskVVoList());
}

// The first unfinished day, or -1 when all are finished or the list is empty.
int ChristmasActivityModel::CurDayIndex() const {
    const std::vector<ChristmasSigns>& days = PreferencesMgr::Instance().ChristmasSignsList();
    const auto open = std::ranges::find(days, false, &ChristmasSigns::isFinish);
    return open == days.end() ? -1 : static_cast<int>(open - days.begin());
}

}  // namespace tarvexo
