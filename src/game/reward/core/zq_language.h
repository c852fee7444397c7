// The texts of the reward layer's pages, and how they get onto a label. There is one language, so a key is its text.
#pragma once

#include <string>
#include <string_view>

namespace tarvexo {

// A declaration is enough here, since the tools below only pass references to it.
class TextVisual;

// The value, not the name, is what the player reads, because ZqLanguageTools::Get hands the key
// back as its text: Redeem shows "Lucky Redeem". Editing a value therefore changes the page at
// once, and code that compares these strings is affected too.
struct ZqLanguageKey {
    static constexpr const char* Oops = "Oops";
    static constexpr const char* This_gift_is_out_of_stock_today__please_come_earlier_tomorrow_ =
        "This gift is out of stock today, please come earlier tomorrow!";
    static constexpr const char* Ok = "Ok";
    static constexpr const char* Congratulations = "Congratulations";
    static constexpr const char* Ordered_successfully__The_gift_will_be_delivered_to_you_in_3_7_working_days_ =
        "Ordered successfully. The gift will be delivered to you in 7-15 working days.";
    static constexpr const char* Time = "Time";
    static constexpr const char* Gift = "Gift";
    static constexpr const char* Status = "Status";
    static constexpr const char* Balance = "Balance";
    static constexpr const char* Confirm_Information = "Confirm Information";
    static constexpr const char* Delivered_in_72_hrs = "Delivered in 72 hrs";
    static constexpr const char* Please_enter_your_email_address = "Please enter your email address";
    static constexpr const char* Please_enter_again = "Please enter again";
    static constexpr const char* Redeem = "Lucky Redeem";
    static constexpr const char* Task = "Task";
    static constexpr const char* Paypal_Card = "Paypal Card";
    static constexpr const char* Get_paypal_card_rewards = "Get paypal card rewards";
    static constexpr const char* Collect = "Collect";
    // StepTitle in the configuration joins this with a number, giving "Step 1".
    static constexpr const char* Step = "Step";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* Congratulations__you_can_redeem_now_ = "Congratulations! you can redeem now!";
    static constexpr const char* Show_Ads = "Show Ads";
    static constexpr const char* processing = "processing";
    static constexpr const char* succeed = "In Queue";
    static constexpr const char* violation = "violation";
    static constexpr const char* failed = "failed";
    static constexpr const char* pending = "pending";
    static constexpr const char* Input_email_please = "Input email please";
    static constexpr const char* Email_input_error = "Email input error";
    static constexpr const char* The_input_email_are_inconsistent_twice = "The input email are inconsistent twice";
    // Has the same text as `failed` above, so the two cannot be told apart by value.
    static constexpr const char* Failed = "failed";
    static constexpr const char* Not_enough_coins = "Not enough coins";
    // The amount is part of the text and has no placeholder, so it does not follow any change of a
    // limit elsewhere.
    static constexpr const char* At_least__100_to_redeem__come_on_ = "At least $100 to redeem, come on!";
    static constexpr const char* Out_of_stock__please_try_again_tomorrow_ = "Out of stock, please try again tomorrow.";
    static constexpr const char* Update = "Update";
    static constexpr const char* PpCardTaskItemPrefab_1 = "PpCardTaskItemPrefab_1";
    static constexpr const char* PpCardTaskItemPrefab_2 = "PpCardTaskItemPrefab_2";
    static constexpr const char* PpCardTaskItemPrefab_3 = "PpCardTaskItemPrefab_3";
};

// The invitation page's formats, for StringUtils::GetString.
struct GameStringConst {
    // Has no placeholder, unlike the formats below it.
    static constexpr const char* invite_reward = "Invite Rewards";
    // The argument fills {0}, and the plus sign is already in the text: 50 gives "You will get +50
    // coins".
    static constexpr const char* you_will_get_x_coins = "You will get +{0} coins";
    static constexpr const char* You_friend_will_get_x_coins_with_your_invitation_code =
        "You friend will get +{0} coins with your invitation code.";
    // Takes two arguments, the number of friends first and the coins second. With 3 and 150 it
    // reads "You have 3 invited friends Get 150 coins from them!".
    static constexpr const char* You_have_x_invited_friends_get_x_coins_from_them =
        "You have {0} invited friends Get {1} coins from them!";
    static constexpr const char* Input_referral_code_to_get_x_coins = "Input referral code to get {0} coins.";
};

struct ZqLanguageTools {
    // There is no table to search, so an unknown key comes back unchanged and an empty one gives
    // an empty text. The result is a copy that does not depend on the lifetime of the key.
    static std::string Get(std::string_view Key) { return std::string(Key); }
    // Both give the label the key's text.
    static TextVisual& Translate(TextVisual& Value, std::string_view Key);
    // Forwards to Translate, so the text goes through Get here as well and the same label comes
    // back.
    static TextVisual& SetText(TextVisual& Value, std::string_view Key) { return Translate(Value, Key); }
};

}  // namespace tarvexo
