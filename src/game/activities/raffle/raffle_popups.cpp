/*
 * Builds the winners' list, the rules, the reward popup and the ticket banner, and ties their
 * closing to what comes next. The rules and the reward popup send their follow-up message when the
 * closing animation has ended, not when the button is pressed, so the next step does not start
 * over a window still on screen. The winners' list and the banners just display and send nothing
 * on. What they show comes from RaffleModel and the configuration at opening, except for the
 * banner, whose number arrives as its payload.
 */
#include "game/activities/raffle/raffle_popups.h"

#include <algorithm>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/activities/raffle/raffle_model.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "runtime/io/text_format.h"
#include "ui/C504_raffle.h"

namespace tarvexo {

class LotteryRankUI final : public ScreenView<C504_raffle::com_lotteryRank> {
public:
    LotteryRankUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    using RaffleLotteryRankItemGCtrl = C504_raffle::com_lotteryRankItem;

    void OnOpenBefore(const Payload& /*args*/) override { InitComUI(); }
    void OnOpen(const Payload& /*args*/) override { SetLotteryRankList(); }

    void InitComUI() {
        // The renderer is in place before OnOpen sets the item count, since filling the rows needs
        // it.
        ui->list_lotteryList->SetItemRenderer<RaffleLotteryRankItemGCtrl>(
            {this, &LotteryRankUI::LotteryRankListRenderer});
        ui->list_lotteryList->SetVirtual();
        ui->btn_close->OnClick({this, &LotteryRankUI::CtrlCloseUI});
    }

    void SetLotteryRankList() {
        winners_ = RaffleModel::Instance().historyList;
        // Row 0 is the oldest winner, because the model keeps the list oldest first and the order
        // is not turned here.
        ui->list_lotteryList->SetItemCount(static_cast<int>(winners_.size()));
        ui->grp_empty->SetVisible(winners_.empty());
    }

    void LotteryRankListRenderer(int index, RaffleLotteryRankItemGCtrl& row) {
        SetLotteryUserInfo(row, winners_.at(index));
    }

    static void SetLotteryUserInfo(RaffleLotteryRankItemGCtrl& row, const HistoryInfo& winner) {
        row.text_days->SetText(DateTimeMgr::GetIntervalDateSimpleString(winner.revealed_time));
        row.text_playerName->SetText(winner.name);
        row.text_lottey->SetText("$" + ToText(winner.price));
        row.text_ticket->SetText(ToText(winner.ticket));
        row.gld_country->SetUrl(CommonLoadMgr::Instance().GetFlag(winner.country));
        CommonLoadMgr::Instance().ShowHead(*row.gld_head, winner.icon);
    }

    // A copy, since the raffle window behind this one keeps replacing the model's.
    std::vector<HistoryInfo> winners_;
};

using LotteryRankUIRealize = LotteryRankUI;  // the view binds its own package

class RaffleRulesUI final : public ScreenView<C504_raffle::com_lotteryRules> {
public:
    RaffleRulesUI() : ScreenView(UIInfo::Dialog()) {}

private:
    using Page = C504_raffle::com_rules;

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->list_lotteryList->SetItemRenderer<Page>({this, &RaffleRulesUI::RenderPage});
        // One page for each picture in RaffleRules. RenderPage uses the same index for the picture
        // and for the controller page, so the order of that array has to match the pages of
        // cont_rule.
        ui->list_lotteryList->SetItemCount(RaffleModel::RaffleRules.size());
        ui->list_lotteryList->OnScrollEnd({this, &RaffleRulesUI::ScrollEndEvent});
        ui->btn_close->OnClick({this, &RaffleRulesUI::CtrlCloseUI});
    }

    // Lets the popup sequence go on. RaffleRulesUICtrl::OpenUI sends the same message when it
    // shows nothing, so the sequence moves on in both cases.
    void OnCloseUIAnimEnd() override { ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess); }

    void RenderPage(int index, Page& page) {
        page.gld_ruleImg->SetUrl(CommonLoadMgr::Instance().LoadGamePlixUrl(RaffleModel::RaffleRules.at(index)));
        page.cont_rule->SetSelectedIndex(index);
    }

    // Keeps the window's page marker in step with the page on which the list came to rest.
    void ScrollEndEvent() { ui->cont_lotteryRules->SetSelectedIndex(ui->list_lotteryList->FirstItemInView()); }
};

using RaffleRulesRealize = RaffleRulesUI;  // the view binds its own package

class RaffleRewardPopUI final : public ScreenView<C504_raffle::com_raffleRewardPop> {
public:
    RaffleRewardPopUI() : ScreenView(UIInfo::Dialog()) {}

private:
    using Content = C504_raffle::com_content;

    void OnOpen(const Payload& args) override {
        // Kept in a member, because OnCloseUIAnimEnd needs it after the payload is gone.
        kind_ = args.Get<RaffleRewardPop>();
        ui->btn_claim->OnClick({this, &RaffleRewardPopUI::CtrlCloseUI});
        const auto& info = RaffleModel::Instance().extraInfo;
        if (kind_ == RaffleRewardPop::freeTacket) {
            // The amount comes from the configuration, so this popup can be filled without a
            // raffle description.
            Show(Content::Lottery_freeTicket, "ticket", ToText(CommonGlobal::Instance().ConfData().daily_free));
        } else if (info && info->reward_type == RaffleModel::kDiamondPrize) {
            // Ranks count from 1 and the controller's pages from 0, so the first prize selects
            // page 0.
            Show(info->rank - 1, "diamond", ToText(info->credit));
        } else if (info) {
            Show(info->rank - 1, "cash", "$" + ToText(info->USDs));
        }
    }

    // The claim goes out here, whichever way the popup was closed. The ticket message carries no
    // payload in this place; the raffle window sends the same message with true after a video.
    void OnCloseUIAnimEnd() override {
        ctrlDispatcher->Dispatch(kind_ == RaffleRewardPop::reward ? CtrlMsg::GetRaffleRewardMsg
                                                                  : CtrlMsg::GetFreeOrADTicketMsg);
    }

    void Show(int page, const char* picture, const std::string& amount) {
        SetLotteryStatus(page, picture);
        SetCashNumberText(amount);
    }

    void SetLotteryStatus(int page, const char* picture) {
        ui->com_content->cont_lottery->SetSelectedIndex(page);
        ui->com_content->cont_picture->SetSelectedPage(picture);
    }

    void SetCashNumberText(const std::string& amount) { ui->com_content->text_cashNumberClaimed->SetText(amount); }

    RaffleRewardPop kind_ = RaffleRewardPop::freeTacket;
};

using RaffleRewardPopUIRealize = RaffleRewardPopUI;  // the view binds its own package

class TicketBannerUI final : public ScreenView<C504_raffle::com_getTicketBannerAnim> {
public:
    TicketBannerUI() : ScreenView({.layerType = UILayerType::Highest}) {}

private:
    void OnOpen(const Payload& tickets) override {
        ui->com_getTicket->text_number->SetText(ToText(tickets.Get<int>()));
        // The banner passes itself as a handle, since several may be open and CloseUI has to know
        // which one has finished.
        ui->tra_appear->Play({this, [this] { Ctrl().CloseUI(Handle<BaseUI>(this)); }});
    }
};

LotteryRankUICtrl::LotteryRankUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenLotteryRankUI, UICtrlMsg::C_CloseLotteryRankUI) {}

// With the raffle switched off in CommonUIConfig the base set-up is skipped. The other three
// controllers here follow the same rule.
void LotteryRankUICtrl::Init() {
    if (CommonUIConfig::RaffleUI) ScreenCtrl::Init();
}

RaffleRulesUICtrl::RaffleRulesUICtrl() : ScreenCtrl(UICtrlMsg::RaffleRulesUI_Open, UICtrlMsg::RaffleRulesUI_Close) {}

void RaffleRulesUICtrl::Init() {
    if (CommonUIConfig::RaffleUI) ScreenCtrl::Init();
}

void RaffleRulesUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffleRules, {this, &BaseUICtrl::OpenUI});
}

void RaffleRulesUICtrl::OpenUI(const Payload& args) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // A player who has seen the rules gets no window, and the sequence must be told at once, or it
    // would wait for a closing that does not come.
    if (prefs.RaffleGuide_Game()) return ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
    ScreenCtrl::OpenUI(args);
    // Set on opening rather than on closing, so rules that were opened count as seen even if the
    // player leaves before closing them.
    prefs.SetRaffleGuide_Game(true);
}

RaffleRewardPopUICtrl::RaffleRewardPopUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenRaffleRewardUI, UICtrlMsg::C_CloseRaffleRewardUI) {}

void RaffleRewardPopUICtrl::Init() {
    if (CommonUIConfig::RaffleUI) ScreenCtrl::Init();
}

// While a popup is closing the server still lists its reward, and a refresh would offer it again.
void RaffleRewardPopUICtrl::OpenUI(const Payload& kind) {
    if (unclaimed_) return;
    ScreenCtrl::OpenUI(kind);
    // Read after the base call, which is what creates the view to be remembered.
    unclaimed_ = OpenView();
}

void TicketBannerUICtrl::Init() {
    if (CommonUIConfig::RaffleUI) BaseUICtrl::Init();
}

void TicketBannerUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::TicketBannerUI_Open, {this, &BaseUICtrl::OpenUI});
    Listen(uiCtrlDispatcher, UICtrlMsg::TicketBannerUI_Close, {this, &BaseUICtrl::CloseUI});
}

void TicketBannerUICtrl::OpenUI(const Payload& tickets) {
    // The list owns the banner until CloseUI takes it out; a new one does not replace those still
    // showing.
    banners_.emplace_back(BaseUI::Make<TicketBannerUI>(this))->Open(tickets);
}

void TicketBannerUICtrl::CloseUI(const Payload& banner) {
    // A payload without a handle yields an empty one, which matches no banner, and the call does
    // nothing.
    const Handle<BaseUI> wanted = banner.GetOr(Handle<BaseUI>());
    const auto found = std::ranges::find_if(banners_, [&](const auto& open) { return wanted == open.get(); });
    if (found == banners_.end()) return;
    // This copy keeps the banner alive past the erase, which drops the list's own reference, so
    // that Close still has an object to work on. Erasing first also means that a second call for
    // the same banner finds nothing.
    const std::shared_ptr<BaseUI> view = *found;
    banners_.erase(found);
    view->Close();
}

}  // namespace tarvexo
