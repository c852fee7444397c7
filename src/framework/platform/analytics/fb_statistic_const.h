// The event and parameter names of ChannelMgr::SendFBEvent.
#pragma once

namespace tarvexo {

// Supplies the strings that identify an event and the keys of its parameter map, so that callers
// such as FBStatisticUtil don't spell them out. Event names all begin with "fb_mobile_" and
// parameter keys with plain "fb_". The strings are what gets sent, so renaming an identifier is
// harmless, while changing a string makes reports arrive under another name.
struct FBStatisticConst {
    // The string says "activate" although the identifier says ACTIVATED, and the deactivation
    // event below does keep its "d". Copy neither form from the other.
    static constexpr const char* EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
    static constexpr const char* EVENT_NAME_DEACTIVATED_APP = "fb_mobile_deactivated_app";
    static constexpr const char* EVENT_NAME_SESSION_INTERRUPTIONS = "fb_mobile_session_interruptions";
    static constexpr const char* EVENT_NAME_TIME_BETWEEN_SESSIONS = "fb_mobile_time_between_sessions";
    // EVENT_PARAM_REGISTRATION_METHOD is the matching detail: how the user signed up.
    static constexpr const char* EVENT_NAME_COMPLETED_REGISTRATION = "fb_mobile_completed_registration";
    static constexpr const char* EVENT_NAME_VIEWED_CONTENT = "fb_mobile_viewed_content";
    // Goes with EVENT_PARAM_SEARCH_STRING for the text searched and EVENT_PARAM_SUCCESS for the
    // outcome.
    static constexpr const char* EVENT_NAME_SEARCHED = "fb_mobile_searched";
    // EVENT_PARAM_MAX_RATING_VALUE gives the scale, without which a rating of 4 could mean 4 of 5
    // or 4 of 10.
    static constexpr const char* EVENT_NAME_RATED = "fb_mobile_rated";
    static constexpr const char* EVENT_NAME_COMPLETED_TUTORIAL = "fb_mobile_completed_tutorial";
    static constexpr const char* EVENT_NAME_PUSH_TOKEN_OBTAINED = "fb_mobile_push_token_obtained";
    static constexpr const char* EVENT_NAME_ADDED_TO_CART = "fb_mobile_added_to_cart";
    static constexpr const char* EVENT_NAME_ADDED_TO_WISHLIST = "fb_mobile_added_to_wishlist";
    // EVENT_PARAM_NUM_ITEMS and EVENT_PARAM_PAYMENT_INFO_AVAILABLE describe the basket at this
    // step.
    static constexpr const char* EVENT_NAME_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
    static constexpr const char* EVENT_NAME_ADDED_PAYMENT_INFO = "fb_mobile_added_payment_info";
    static constexpr const char* EVENT_NAME_PURCHASED = "fb_mobile_purchased";
    // The words swap places between identifier and string: ACHIEVED_LEVEL is sent as
    // "level_achieved". FBStatisticUtil::AchieveLevelEvent sends it with EVENT_PARAM_LEVEL.
    static constexpr const char* EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
    static constexpr const char* EVENT_NAME_UNLOCKED_ACHIEVEMENT = "fb_mobile_unlocked_achievement";
    // FBStatisticUtil::SpendCreditsEvent sends this with an amount, a content type and a content
    // id. It concerns in-app credits, as opposed to the purchase event above.
    static constexpr const char* EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";
    static constexpr const char* EVENT_NAME_CONTACT = "fb_mobile_contact";
    static constexpr const char* EVENT_NAME_CUSTOMIZE_PRODUCT = "fb_mobile_customize_product";
    static constexpr const char* EVENT_NAME_DONATE = "fb_mobile_donate";
    static constexpr const char* EVENT_NAME_FIND_LOCATION = "fb_mobile_find_location";
    static constexpr const char* EVENT_NAME_SCHEDULE = "fb_mobile_schedule";
    static constexpr const char* EVENT_NAME_START_TRIAL = "fb_mobile_start_trial";
    static constexpr const char* EVENT_NAME_SUBMIT_APPLICATION = "fb_mobile_submit_application";
    static constexpr const char* EVENT_NAME_SUBSCRIBE = "fb_mobile_subscribe";
    // EVENT_PARAM_AD_TYPE tells which kind of ad was shown or clicked, for this event and the
    // next.
    static constexpr const char* EVENT_NAME_AD_IMPRESSION = "fb_mobile_ad_impression";
    static constexpr const char* EVENT_NAME_AD_CLICK = "fb_mobile_ad_click";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_START = "fb_mobile_live_streaming_start";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_STOP = "fb_mobile_live_streaming_stop";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_PAUSE = "fb_mobile_live_streaming_pause";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_RESUME = "fb_mobile_live_streaming_resume";
    // Differs from the value of EVENT_PARAM_LIVE_STREAMING_ERROR only by "mobile_". This one names
    // the event, the other the key of its detail, and since both are plain strings the compiler
    // accepts a mix-up.
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_ERROR = "fb_mobile_live_streaming_error";
    // A status change needs both ends, hence the separate keys for the previous and the current
    // status.
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_UPDATE_STATUS = "fb_mobile_live_streaming_update_status";
    // The product keys further down, from the custom labels to the app links, describe the catalog
    // item of this event.
    static constexpr const char* EVENT_NAME_PRODUCT_CATALOG_UPDATE = "fb_mobile_product_catalog_update";

    // Parameter keys start here. They belong in the map given to SendFBEvent, not in its event
    // name argument.
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_PREV_STATUS = "fb_live_streaming_prev_status";
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_STATUS = "fb_live_streaming_status";
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_ERROR = "fb_live_streaming_error";
    static constexpr const char* EVENT_PARAM_CURRENCY = "fb_currency";
    static constexpr const char* EVENT_PARAM_REGISTRATION_METHOD = "fb_registration_method";
    // SpendCreditsEvent fills this with "Coin" or "Credit", so reports can be split by currency
    // kind.
    static constexpr const char* EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
    static constexpr const char* EVENT_PARAM_CONTENT = "fb_content";
    static constexpr const char* EVENT_PARAM_CONTENT_ID = "fb_content_id";
    static constexpr const char* EVENT_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr const char* EVENT_PARAM_SUCCESS = "fb_success";
    static constexpr const char* EVENT_PARAM_MAX_RATING_VALUE = "fb_max_rating_value";
    static constexpr const char* EVENT_PARAM_PAYMENT_INFO_AVAILABLE = "fb_payment_info_available";
    static constexpr const char* EVENT_PARAM_NUM_ITEMS = "fb_num_items";
    // AchieveLevelEvent stores the level as text, because the parameter map holds strings.
    static constexpr const char* EVENT_PARAM_LEVEL = "fb_level";
    static constexpr const char* EVENT_PARAM_DESCRIPTION = "fb_description";
    static constexpr const char* EVENT_PARAM_SOURCE_APPLICATION = "fb_source_application";
    static constexpr const char* EVENT_PARAM_VALUE_YES = "fb_value_yes";
    static constexpr const char* EVENT_PARAM_VALUE_NO = "fb_value_no";
    static constexpr const char* EVENT_PARAM_AD_TYPE = "fb_ad_type";
    static constexpr const char* EVENT_PARAM_ORDER_ID = "fb_order_id";
    static constexpr const char* EVENT_PARAM_VALUE_TO_SUM = "fb_value_to_sum";
    // The five label slots count from 0 to 4, so the fifth label is number 4.
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_0 = "fb_product_custom_label_0";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_1 = "fb_product_custom_label_1";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_2 = "fb_product_custom_label_2";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_3 = "fb_product_custom_label_3";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_4 = "fb_product_custom_label_4";
    static constexpr const char* EVENT_PARAM_PRODUCT_CATEGORY = "fb_product_category";
    // App links come in threes for five targets: a URL, an application identifier and a display
    // name. iOS, iPhone and iPad each have their own set, so a value stored under one key does not
    // fill the others.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_URL = "fb_product_applink_ios_url";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_STORE_ID = "fb_product_applink_ios_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_NAME = "fb_product_applink_ios_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_URL = "fb_product_applink_iphone_url";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_STORE_ID =
        "fb_product_applink_iphone_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_NAME = "fb_product_applink_iphone_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_URL = "fb_product_applink_ipad_url";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_STORE_ID = "fb_product_applink_ipad_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_NAME = "fb_product_applink_ipad_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_URL = "fb_product_applink_android_url";
    // Android identifies the application by package name, where the Apple keys use an App Store
    // id.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_PACKAGE = "fb_product_applink_android_package";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_APP_NAME = "fb_product_applink_android_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_URL = "fb_product_applink_windows_phone_url";
    // The identifier of the Windows Phone set is an app id, so its key ends in "app_id" rather
    // than "app_store_id".
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_ID =
        "fb_product_applink_windows_phone_app_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_NAME =
        "fb_product_applink_windows_phone_app_name";
};

}  // namespace tarvexo
