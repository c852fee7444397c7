// What a running session tells the server: heartbeats, statistics, advertising events and reminders.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

struct C2S_heartbeat_data {};
TARVEXO_RECORD(C2S_heartbeat_data, (), ())

struct S2C_heartbeat_data {
    int time = 0;  // Unix seconds
};
TARVEXO_RECORD(S2C_heartbeat_data, (), (time))

struct C2S_preferences_data {
    std::string key = "3";
};
TARVEXO_RECORD(C2S_preferences_data, (), (key))

struct C2S_get_preference_data {
    std::string uid;
};
TARVEXO_RECORD(C2S_get_preference_data, (), (uid))

struct S2C_get_preference_data {
    Json preferences;
};
TARVEXO_RECORD(S2C_get_preference_data, (), (preferences))

struct UserStatus {
    std::string name;
    std::string value;
};
TARVEXO_RECORD(UserStatus, (), (name, value))

struct C2S_user_status_data {
    std::vector<UserStatus> status;
};
TARVEXO_RECORD(C2S_user_status_data, (), (status))

struct UserEvent {
    std::string e;
    int times = 0;
};
TARVEXO_RECORD(UserEvent, (), (e, times))

struct C2S_user_event_data {
    int session_time = 0;
    std::vector<UserEvent> events;
};
TARVEXO_RECORD(C2S_user_event_data, (), (session_time, events))

struct C2S_adwords_data {
    std::optional<std::string> referrer;
};
TARVEXO_RECORD(C2S_adwords_data, (), (referrer))

struct C2S_ad_event_data {
    std::string sdk;
    std::string type;
    std::string id;
    std::string name;
    std::string event;
    double revenue = 0;
};
TARVEXO_RECORD(C2S_ad_event_data, (), (sdk, type, id, name, event, revenue))

struct C2S_push_data {
    std::string type;
    std::string content;
    std::string title;
    int start = 0;
    int end = 0;
    int interval = 0;
};
TARVEXO_RECORD(C2S_push_data, (), (type, content, title, start, end, interval))

struct C2S_clear_push_data {
    std::vector<std::string> types;
};
TARVEXO_RECORD(C2S_clear_push_data, (), (types))

}  // namespace tarvexo
