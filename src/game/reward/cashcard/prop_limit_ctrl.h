// Counts the rewarded videos watched for props and bonuses, and renews three daily values on a new server day.
#pragma once

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

class PropLimitCtrl final : public BaseCtrl {
public:
    // Throws when there is none.
    static PropLimitCtrl& Instance() { return *instance; }

    // Counts nothing while the game is still loading.
    void addPropUseCount();
    bool IsPropLimited() const { return false; }

private:
    void OnInit() override { instance = this; }
    void AddListener() override;
    void OnServerNewDays();

    static inline Handle<PropLimitCtrl> instance;
};

}  // namespace tarvexo
