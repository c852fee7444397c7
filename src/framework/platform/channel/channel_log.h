// The log lines that the hosted and the hostless channel share although they go on to do different things.
#pragma once

#include <string>

namespace tarvexo::channel_log {

// Written in place of the account id, a token or a copied text.
inline constexpr const char* kMasked = "***";

void PhoneCheck();
void SignIn(const std::string& provider);
// The copied text is masked: it may be a gift code.
void Copy(const std::string& hint);
void Share(const std::string& json);
void OpenStore();
void UpdateApp(const std::string& json);
void InterstitialLoaded(const std::string& placementKey, bool isPreLoad);
void ShowInterstitial(const std::string& placementKey);
void ShowVideo(const std::string& placementKey);

}  // namespace tarvexo::channel_log
