// The daily check-in and sign-in, the lucky spin and the app-promotion tasks.
#pragma once

#include <optional>
#include <string>

#include "game/app/protocol/records/info_records.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

// Defines the data of four activities, each as a request record and an answer record. The message
// types in activity_messages.h wrap them, and the TARVEXO_RECORD lines name the members that go
// through JSON. A request with no parameters still has an empty record, so that its message has a
// data type like the others.
struct C2S_daily_check_in_data {};
TARVEXO_RECORD(C2S_daily_check_in_data, (), ())

struct S2C_daily_check_in_data {
    int credit = 0;
    // The same record as Basic::daily_check_in. Null means that the answer brought no check-in
    // state, which differs from a state whose day is 0.
    std::optional<BasicDailyCheckIn> daily_check_in;
};
TARVEXO_RECORD(S2C_daily_check_in_data, (), (credit, daily_check_in))

struct C2S_daily_sign_in_data {
    bool close = false;
    bool extra = false;
};
TARVEXO_RECORD(C2S_daily_sign_in_data, (), (close, extra))

struct S2C_daily_sign_in_data {
    int credit = 0;
    int days = 0;
    bool extra = false;
};
TARVEXO_RECORD(S2C_daily_sign_in_data, (), (credit, days, extra))

struct C2S_lucky_spin_data {
    int tutorial = 0;
    // Starts true, unlike the other flags here, so a request that must not carry it has to clear
    // it.
    bool award = true;
    bool super_spin = false;
};
TARVEXO_RECORD(C2S_lucky_spin_data, (), (tutorial, award, super_spin))

struct S2C_lucky_spin_data {
    int award_index = 0;
};
TARVEXO_RECORD(S2C_lucky_spin_data, (), (award_index))

struct C2S_app_promo_task_data {
    std::string name;
    int action = 0;
};
TARVEXO_RECORD(C2S_app_promo_task_data, (), (name, action))

struct S2C_app_promo_task_data {
    int state = 0;
    std::string name;
};
TARVEXO_RECORD(S2C_app_promo_task_data, (), (state, name))

}  // namespace tarvexo
