// The cash card's widgets on a canvas page. Each is there only while the server's gift switch is on.
#pragma once

#include "game/reward/pages/page_widgets.h"

namespace tarvexo {

// The sources that a cash-card reward may name.
struct PpCardOutputPlacement {
    static constexpr const char* mainProp = "mainProp";
};

class GiftsSwitchComponent : public ListeningComponent {
public:
    // Applies the present state of the switch.
    void OnStart() override;

protected:
    virtual void UpdateUI_GiftSwitch(const Payload& msgData);
};

// Shows the balance; its button, if the template gives it one, opens the redeem page.
class GiftCardButton : public GiftsSwitchComponent {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void SetPpCardValues(float values);

protected:
    void UpdateUI_GiftSwitch(const Payload& msgData) override;

    Handle<CanvasText> ppGlyphex;

private:
    void Refresh();

    Handle<CanvasButton> giftCardBtn;
    Handle<CanvasText> ppText;
};

}  // namespace tarvexo
