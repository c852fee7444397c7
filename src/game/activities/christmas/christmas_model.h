// The Christmas event's amounts: what the next spin stops on and pays, and the fragments of a sign-in day or a task.
// Fragments count from 0 to 100 towards a phone.
#pragma once

#include <vector>

#include "framework/core/app/base_model.h"

namespace tarvexo {

struct ChristmasSignVO;
struct ChristmasSpinDataVO;
struct ChristmasSpinVO;
struct ChristmasTaskVO;

class ChristmasActivityModel final : public BaseModel {
public:
    static constexpr float kWholePhone = 100;
    static constexpr int kSignDays = 7;
    static constexpr int kTasks = 5;
    static constexpr int kCells = 8;
    // The `type` of a cell; any other pays nothing.
    static constexpr int kFragmentCell = 1;
    static constexpr int kCashCell = 2;

    static bool HasWholePhone();
    // What the player would hold with that many more fragments; the surplus of the last reward is cut off.
    static float FragmentsAfter(float reward);

    // Draws the next spin's cell and amount.
    void SetRewardIndex();
    // The same, and sets the step on which the animation ends.
    void SetMaxCount();
    // The first cell of that type whose range holds `value`. Failing that, cash goes to the nearest cash cell and
    // fragments to the lowest fragment cell.
    int GetCurIndex(const std::vector<ChristmasSpinVO>& voList, float value, int type) const;
    int GetMinIndex() const;
    // Draws a fragment amount; 0 means that this spin pays cash.
    float CanGetPhone();
    // Whether that many more fragments would reach the share that is kept for the sign-ins and tasks.
    bool CanMaxPhone(float addValue) const;

    // Of the cell that was drawn.
    int GetRewardType() const;
    float GetReward(int rewargType) const;

    // 0 when there is no such day or task.
    float GetSignReward() const;
    float GetTaskReward(int index) const;
    float GetSignPhoneCount() const;
    float GetTaskPhoneCount() const;
    float GetSignAndTaskPhoneCount() const { return GetSignPhoneCount() + GetTaskPhoneCount(); }
    // The first day that has not been signed, or -1.
    int CurDayIndex() const;

    static const std::vector<ChristmasSpinVO>& GetVoList();
    static const std::vector<ChristmasSpinDataVO>& GetDataVoList();
    static const std::vector<ChristmasSignVO>& GetSignsVoList();
    static const std::vector<ChristmasTaskVO>& GetChristmasTaskVVoList();

    int curIndex = 0;             // the cell on which the next spin stops
    int lastIndex = 0;            // the cell on which the highlight stands
    int maxCount = 0;             // the animation's last step
    float lastrewardAverage = 0;  // the last fragment amount; a high one pulls the next down, a low one up
    float lastrewardPpk = 0;      // the last cash amount
};

}  // namespace tarvexo
