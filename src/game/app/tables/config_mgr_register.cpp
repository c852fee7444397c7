/*
 * Hands the table models to ConfigMgr as one list of types, which is the link between the model
 * classes and the loading of their data. The list is fixed at compile time, and the includes above
 * supply the complete class types it needs.
 */
#include "game/app/tables/config_mgr_register.h"

#include "framework/core/config/config_mgr.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/app/tables/task_tables.h"
#include "game/app/tables/unread_tables.h"

namespace tarvexo {

// A new table needs its model added here by hand and its header included; a model left out still
// compiles, so the omission shows up only at run time. The InitField methods of the activity,
// card, common and reward tables each read just their own model, so those copies do not depend on
// another table having been parsed first.
void ConfigMgrRegister::AutoRegisterConfig() {
    ConfigMgr::Instance()
        .AddConfigVOModels<
            AppCommonVOModel, AzCardCountVOModel, AzCardVOModel, BlockResNewVOModel, BlockResVOModel,
            CheckInDailyVOModel, CheckInVOModel, ChristmasSignVOModel, ChristmasSpinConstVOModel,
            ChristmasSpinDataVOModel, ChristmasSpinVOModel, ChristmasTaskVOModel, CommonBlockCreateVOModel,
            CommonVOModel, DailyChallengeCoefficientVOModel, DailyChallengeVOModel, DailyMoneyVOModel,
            DiamondOutputVOModel, DiamondRedeemVOModel, FiexdBlockVOModel, FlopDataVOModel, FlopVOModel,
            GiftCardConstVOModel, GiftCardVOModel, GpCardConstVOModel, GpCardVOModel, GradeVOModel, LanguageVOModel,
            LevelVOModel, LongTermRewardVOModel, ZQGpCardConstVOModel, ZQLanguageVOModel, ZQSpinVOModel, ZQTaskVOModel,
            MoneySpinVOModel, NewModelVOModel, NewSlotVOModel, OfflineIncomeVOModel, OpenseverrewadsVOModel,
            OrderLineVOModel, PiggyBankNewVOModel, PiggyBankVOModel, PpCardConditionVOModel, PpCardConstVOModel,
            PpCardVOModel, PPCostVOModel, PropConsumeVOModel, PropVOModel, RedeemVOModel, ShareConfigVOModel,
            SkinVOModel, SlotVOModel, SpecialBlockCreateVOModel, SpinVOModel, TaskVOModel, TreasureBlockNewVOModel,
            TreasureBlockVOModel, WindowPriorityVOModel>();
}

}  // namespace tarvexo
