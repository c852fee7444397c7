/*
 * Scrolls queued announcements across a strip at the top layer, using two labels in turn. Messages
 * from the server and from inside the game both end in AddBroadcast, which queues them in the
 * model and opens the strip if it may show. The open strip draws from that queue by itself and
 * closes when no line is left scrolling. What is queued while broadcasts are off or the app lacks
 * focus waits for EnableBroadcastFunc.
 */
#include "game/screens/broadcast/broadcast_bar.h"

#include <algorithm>
#include <vector>

#include "framework/core/app/app.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/app/n_application.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/social_messages.h"
#include "game/screens/broadcast/broadcast_model.h"
#include "runtime/engine/time.h"
#include "ui/CS607_broadcast.h"

namespace tarvexo {
namespace {

constexpr Vec2 kLineStart{640, 61};  // just beyond the strip's right edge
constexpr float kReopenSeconds = 1.5f;

BroadcastModel& Queue() {
    return ModuleMgr::Model<BroadcastModel>();
}

}  // namespace

class BroadcastUI final : public ScreenView<CS607_broadcast::com_broadcast> {
public:
    BroadcastUI() : ScreenView({.layerType = UILayerType::Highest, .isTickUpdate = true}) {}

    const Handle<Label>& BroadCast1() const { return ui->com_broad->text_broadcast1; }
    const Handle<Label>& BroadCast2() const { return ui->com_broad->text_broadcast2; }
    bool CloseAniPlay() const { return ui->com_broad->tra_broadcastClose->IsPlaying(); }

private:
    void OnOpen(const Payload&) override {
        // Lines start only after the opening animation. If the queue yields nothing by then, the
        // strip closes again at once.
        ui->com_broad->tra_broadcastOpen->Play({this, [this] {
                                                    AddBroadcastMoveEvent();
                                                    CloseWhenEmpty();
                                                }});
    }

    // Backwards, so that a line may leave or join during the pass.
    void Update() override {
        // Removing the current line shifts only lines already moved, and a line added at the end
        // is first moved in the next frame.
        for (auto index = std::ssize(useTextFieldList) - 1; index >= 0; --index) MoveNotice(useTextFieldList[index]);
    }

    // Starts the next announcement, if there is one and a line is free for it.
    void AddBroadcastMoveEvent() {
        for (const Handle<Label>& line : {BroadCast1(), BroadCast2()}) {
            // A label that still scrolls keeps its text and is passed over.
            if (std::ranges::count(useTextFieldList, line) > 0) continue;
            if (const auto text = Queue().GetNewBroadcast()) {
                line->SetText(*text);
                useTextFieldList.push_back(line);
            }
            // Leaves after the first free label, with or without a text, so one call starts at
            // most one announcement.
            return;
        }
    }

    // The handle is taken by value, because the caller passes an element of useTextFieldList, and
    // both adding and erasing below can move or overwrite that element.
    void MoveNotice(const Handle<Label> line) {
        const float x = line->X() - BroadcastModel::broadcastSpeed * Time::Delta();
        line->SetPosition({x, kLineStart.y});
        // True once the right end of the text is broadcastDistance to the left of the start: a 300
        // wide line at start 640 has to reach 340 less that distance.
        const bool hasMadeRoom = x <= kLineStart.x - line->Width() - BroadcastModel::broadcastDistance;
        // Only the line that started last may call in the next one. The test stays true in later
        // frames, so an announcement queued after the gap opened still gets its turn. It comes
        // before the erase, while the list surely holds this line.
        if (line == useTextFieldList.back() && hasMadeRoom) AddBroadcastMoveEvent();
        // At x = -width the last letter has left the strip on the left.
        if (x > -line->Width()) return;
        std::erase(useTextFieldList, line);
        line->SetPosition(kLineStart);
        CloseWhenEmpty();
    }

    void CloseWhenEmpty() {
        // The view closes only after the animation, and during it new announcements stay in the
        // queue because no line scrolls to fetch them.
        if (useTextFieldList.empty()) ui->com_broad->tra_broadcastClose->Play({this, &BroadcastUI::CtrlCloseUI});
    }

    std::vector<Handle<Label>> useTextFieldList;  // the lines that scroll, in the order in which they started
};

using BroadcastUIRealize = BroadcastUI;  // the view binds its own package

BroadcastUICtrl::BroadcastUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenBroadcastUI, UICtrlMsg::C_CloseBroadcastUI) {}

void BroadcastUICtrl::Init() {
    // With the strip turned off in the configuration, the base set-up is skipped.
    if (CommonUIConfig::BroadcastUI) ScreenCtrl::Init();
}

void BroadcastUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::AddBroadcast, {this, &BroadcastUICtrl::OnInternalBroadcast});
    Listen(ctrlDispatcher, CtrlMsg::EnableBroadcast, {this, &BroadcastUICtrl::EnableBroadcastFunc});
    Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Focus_True,
           {this, &BroadcastUICtrl::EnableBroadcastFunc});
}

void BroadcastUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_broadcast::kName, {this, &BroadcastUICtrl::OnS2C_broadcast});
}

void BroadcastUICtrl::OnS2C_broadcast(const S2C_broadcast& message) {
    if (!message.HasError()) AddBroadcast(message.data);
}

void BroadcastUICtrl::OnInternalBroadcast(const Payload& broadcast) {
    // A payload of another type is ignored.
    if (const auto* record = broadcast.As<S2C_broadcast_data>()) AddBroadcast(*record);
}

void BroadcastUICtrl::AddBroadcast(const S2C_broadcast_data& broadcast) {
    Queue().AddBroadcast(broadcast);
    // The record is queued before these tests, so one that may not show now is kept and can be
    // opened later by EnableBroadcastFunc.
    if (Queue().IsEmpty() || !CommonConst::OpenBroadcastFunc() || !App::CurrApplication().IsAppFocus) return;
    if (!IsOpen()) return OpenUI();
    // A strip that is scrolling picks up the new entry itself. One that is already closing does
    // not, so it is opened again after 1.5 seconds.
    if (Ui()->CloseAniPlay()) TimerUtil::GlobalSimpleTimer().AddTimer(kReopenSeconds, {this, &BroadcastUICtrl::Reopen});
}

void BroadcastUICtrl::EnableBroadcastFunc() {
    if (CommonConst::OpenBroadcastFunc()) Reopen();
}

void BroadcastUICtrl::Reopen() {
    // Checked again because the queue may have been emptied between the timer's start and its end.
    if (!Queue().IsEmpty()) OpenUI();
}

}  // namespace tarvexo
