// Merges every S2C_info into InfoModel before any other listener sees it, and announces what changed.
#pragma once

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

class Json;
struct Basic;
struct S2C_info;
struct S2C_invited;

class InfoCtrl final : public BaseCtrl {
public:
    // The registered controller; throws when there is none.
    static InfoCtrl& Instance();

    // Asks for the blocks that the game starts with; the answer sends CtrlMsg::Info_Inited.
    void SendInfoInitResp();
    void SendFirebaseTokenToServer();

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnRelogin();
    void OnS2C_info(const S2C_info& message);
    void OnS2C_invited(const S2C_invited& message);
    void MergeBasic(const Basic& basic, const Json& sent);

    bool isInitResp = false;
};

}  // namespace tarvexo
