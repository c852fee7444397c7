// The daily tasks and achievements. A row reads its progress from the player record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"

namespace tarvexo {

struct TaskReward;

struct ZQTaskVO : BaseVO {
    int type = 0;
    std::string taskKey;
    int value = 0;
    int joinId = 0;
    int rewardType = 0;
    int reward = 0;
    int rewardPapal = 0;

    bool isAchieve() const;
    TaskReward GetTaskRewardData() const;
    // The progress so far; 0 while the record or the server's info is not there.
    int GetRecord() const;
    bool IsFinish() const { return GetRecord() >= value; }
    bool IsFinishInt() const { return IsFinish(); }
    bool IsClaim() const;
    std::string GetName() const;
};
TARVEXO_RECORD(ZQTaskVO, (BaseVO), (type, taskKey, value, joinId, rewardType, reward, rewardPapal))

struct ZQTaskVOModel final : BaseVOModel<ZQTaskVOModel, ZQTaskVO> {
    ZQTaskVOModel();
};

}  // namespace tarvexo
