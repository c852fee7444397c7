// What the controllers of the reward popups share. A popup shows one offer, which is paid at most once, and also when
// the popup has closed while its video played.
#pragma once

#include <memory>
#include <utility>

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

enum class RewardType;

struct RewardPopup {
    // The payload of a close that the player caused, by the close button or by collecting.
    static constexpr int kClosedByPlayer = 1;
    static constexpr const char* kNetworkTip = "Network Error, Please Check Network And Try Later.";

    // Replays the overlay's effects and removes the gift box from the board.
    static void Greet();
    static void CloseSlotShow();
    // The cash fly-in, to the battle screen's counter.
    static void FlyCash(float from, float to, Action onLanded = {});
    static void FlyToDiamondCounter(RewardType type, double from, double to, Action onLanded);
    static void ShowNetworkTip();
};

struct RewardOffer {
    float amount = 0;
    Payload source{};      // what the popup was opened with
    bool canVideo = true;  // collecting needs a video
    bool isWatched = false;
    bool isPaid = false;
};

template <class View>
class RewardPopupCtrl : public ScreenCtrl<View> {
public:
    using ScreenCtrl<View>::ScreenCtrl;

    // For the view, from its first hook on.
    const RewardOffer& Offer() const { return *offer_; }

    // The collect button. After a payment that failed it tries again without another video.
    virtual void FetchReward() {
        if (offer_->isPaid) return;
        if (!offer_->canVideo || offer_->isWatched) return Settle(offer_);
        ShowVideo({this, [this, offer = offer_](bool isWatched) {
                       OnVideoEnded(isWatched);
                       offer->isWatched = isWatched;
                       if (isWatched) Settle(offer);
                   }});
    }

protected:
    using OfferPtr = std::shared_ptr<RewardOffer>;

    // Opens the view on the offer. No view may be open.
    void Present(RewardOffer offer) {
        offer_ = std::make_shared<RewardOffer>(std::move(offer));
        ScreenCtrl<View>::OpenUI(offer_->source);
    }
    // False once its popup has closed, even if a later one is open.
    bool IsShowing(const OfferPtr& offer) const { return this->IsOpen() && offer == offer_; }
    void CloseIfShowing(const OfferPtr& offer) {
        if (IsShowing(offer)) this->CloseUI(RewardPopup::kClosedByPlayer);
    }

    virtual void ShowVideo(Delegate<void(bool)> onEnded) = 0;
    virtual void OnVideoEnded(bool /*isWatched*/) {}
    // False when the request did not leave; the popup then stays as it is.
    virtual bool Pay(const OfferPtr& offer) = 0;
    // From Pay, for an offer that paid nothing: the next tap on the collect button asks for another video.
    static void OfferAgain(const OfferPtr& offer) {
        offer->isPaid = false;
        offer->isWatched = false;
    }

private:
    void Settle(const OfferPtr offer) {
        if (std::exchange(offer->isPaid, true) || Pay(offer)) return;
        offer->isPaid = false;
        RewardPopup::ShowNetworkTip();
    }

    OfferPtr offer_;
};

}  // namespace tarvexo
