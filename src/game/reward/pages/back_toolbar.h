// The bar at the top of a full-screen page. Its back button leads to the board: outside a game it starts one.
#pragma once

#include <string_view>

#include "game/reward/pages/page_widgets.h"

namespace tarvexo {

class GiftCardButton;

// Shows the player's diamonds.
class CoinSlotButton final : public ListeningComponent {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void SetCoins(int coins);

private:
    void Refresh();

    Handle<CanvasText> coinsText;
};

class BackToolbar final : public Component {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void SetTitle(std::string_view tilte);
    void SetCoins(int coins);
    void SetPpCardValues(float values);

    Action backAction;

private:
    void OnBackBtnClick();

    Handle<CanvasButton> backBtn;
    Handle<CanvasText> titleText;
    Handle<CoinSlotButton> coinSlotButton;
    Handle<GiftCardButton> giftCardButton;
};

}  // namespace tarvexo
