// Takes the e-mail address for a gift card and redeems it, one request at a time.
#pragma once

#include <optional>

#include "game/app/protocol/records/redeem_records.h"
#include "game/reward/pages/base_page.h"
#include "runtime/engine/canvas/canvas_input.h"

namespace tarvexo {

class RedeemInputEmailPrefab final : public BaseDialog {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void setData(const Gifts& gift);

private:
    void OnRedeemBtnClick();
    void OnRedeemResult(const Payload& redeemed);

    Handle<CanvasImage> providerImg;
    Handle<CanvasText> priceText;
    Handle<CanvasText> coinsTextMesh;
    Handle<CanvasInput> emailInputField;
    Handle<CanvasInput> emailConfirmInputField;
    Handle<CanvasButton> redeemBtn;
    std::optional<Gifts> gifts;
};

}  // namespace tarvexo
