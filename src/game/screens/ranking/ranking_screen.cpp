/*
 * Requests the ranking when the screen opens and draws the answer as a scrolling list plus one row
 * for the player. The controller opens the view, sends the request and stores the answer in
 * RankModel; the view then reads the model through Ranking() and is told to redraw by InitItem.
 * Until an answer arrives, nothing here fills the rows.
 */
#include "game/screens/ranking/ranking_screen.h"

#include "framework/core/app/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/social_messages.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "runtime/io/text_format.h"
#include "ui/G103_rank.h"

namespace tarvexo {
namespace {

// A ranking row is drawn straight from the binder's component.
using RankItemCtrl = G103_rank::com_list;

constexpr int kMedals = 3;

RankModel& Ranking() {
    return ModuleMgr::Model<RankModel>();
}

// A place of 0 or less belongs to a player who is not ranked.
template <class Row>
void ShowEntry(Row& row, const UserInfoData& entry, const std::string& name) {
    // Places 1 to 3 use the medal pages 0 to 2; place 4 and below, and unranked players, use the
    // normal page. So place 2 selects page 1 and shows "2", while place 0 selects the normal page
    // and shows "-".
    const bool hasMedal = entry.num >= 1 && entry.num <= kMedals;
    row.cont_showStatus->SetSelectedIndex(hasMedal ? entry.num - 1 : Row::Showstatus_normal);
    row.text_list->SetText(entry.num >= 1 ? ToText(entry.num) : "-");
    row.text_name->SetText(name);
    row.text_number->SetText(ToText(entry.score));
    CommonLoadMgr::Instance().ShowHead(*row.gld_user, entry.icon);
}

}  // namespace

class RankUI final : public ScreenView<G103_rank::com_rank> {
public:
    RankUI() : ScreenView({.layerType = UILayerType::Top}) {}

    void InitItem() {
        ui->list_rank->SetItemCount(static_cast<int>(Ranking().worldUserInfoDatas.size()));
        RefreshMe();
    }

private:
    void OnBind() override {
        // A virtual list reuses its row components while scrolling, so ShowEntry has to set every
        // part of a row that differs between entries, the normal page included.
        ui->list_rank->SetVirtual();
        ui->list_rank->SetItemRenderer<RankItemCtrl>({this, &RankUI::RenderListItem});
        ui->btn_close->OnClick({this, &RankUI::CtrlCloseUI});
    }

    void RenderListItem(int index, RankItemCtrl& row) {
        const std::vector<UserInfoData>& entries = Ranking().worldUserInfoDatas;
        // OnReadData can empty the entries without changing the list's item count, so an index
        // past the end is possible and leaves the row as it was.
        if (index < std::ssize(entries)) ShowEntry(row, entries[index], entries[index].name);
    }

    void RefreshMe() {
        // The name comes from the local session, not from the ranking entry. Without an own entry
        // the row stays unchanged.
        if (const auto& own = Ranking().selfInfoData)
            ShowEntry(*ui->com_myRank, *own, InfoModel::Instance().GetUserName());
    }
};

void RankModel::OnReadData() {
    worldUserInfoDatas.clear();
    // Leaves a default entry rather than an empty optional, so RefreshMe still has something to
    // draw.
    selfInfoData.emplace();
}

RankUICtrl::RankUICtrl() : ScreenCtrl(UICtrlMsg_Logic::RankUI_Open) {}

void RankUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_ranking_v2::kName, {this, &RankUICtrl::OnS2C_ranking_v2});
}

void RankUICtrl::OpenUI(const Payload& args) {
    // A repeated open message sends no second request.
    if (IsOpen()) return;
    // The view opens before the request goes out, because the handler drops answers that arrive
    // while the screen is closed.
    ScreenCtrl::OpenUI(args);
    C2S_ranking_v2 request;
    request.InitData(false);
    request.Send();
}

void RankUICtrl::OnS2C_ranking_v2(const S2C_ranking_v2& message) {
    if (!IsOpen() || message.HasError()) return;
    const CurSeason& season = OrEmpty(message.data.cur_season);
    // The model is filled before InitItem, which takes both the row count and the row contents
    // from it.
    Ranking().worldUserInfoDatas = season.ranking;
    Ranking().selfInfoData = season.personal_ranking;
    Ui()->InitItem();
}

}  // namespace tarvexo
