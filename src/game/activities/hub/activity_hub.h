// The list of standing activities: the check-in, invitations, and the web pages of the table ShareConfig.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/tables/common_tables.h"

namespace tarvexo {

class ActivityUI;
class RedDotData;

class ActivityModel final : public BaseModel {
public:
    // Once the gift switch has been on, the check-in row speaks of cash for the rest of the run.
    void UpdataActivityContent();
    // Empty for a kind of row that is not known.
    std::string DescriptionOf(const std::string& jump) const;

    std::vector<ShareConfigVO> activityList;
    bool isCheckInRedDot = false;

private:
    void OnReadData() override;
    void InitActivityContentDic();
    void InitActivityList();

    std::map<std::string, std::string> activityContentDic;
};

class ActivityUICtrl final : public ScreenCtrl<ActivityUI> {
public:
    ActivityUICtrl();

    void Init() override;
    // A row's go button.
    void Go(const ShareConfigVO& activity);

private:
    void OnInit() override { InitRedDotData(); }
    void AddListener() override;
    void InitRedDotData();
    void UpdataInfo();
    void RefreshRedDot(const RedDotData& dot);
};

}  // namespace tarvexo
