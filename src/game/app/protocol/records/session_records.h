// What a running session tells the server: heartbeats, the player record and statistics.
#pragma once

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

}  // namespace tarvexo
