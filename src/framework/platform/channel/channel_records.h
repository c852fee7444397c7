// The plain records of the messages that ChannelMgr sends to the game server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json_record.h"

namespace tarvexo {

// A reminder to schedule. Times are seconds on the date manager's clock; an interval of 0 means once.
struct C2S_push_data {
    std::string type;
    std::string content;
    std::optional<std::string> title;
    int start = 0;
    int end = 0;
    int interval = 0;
};
TARVEXO_RECORD(C2S_push_data, (), (type, content, title, start, end, interval))

struct C2S_clear_push_data {
    std::vector<std::string> types;
};
TARVEXO_RECORD(C2S_clear_push_data, (), (types))

struct C2S_ad_event_data {
    std::optional<std::string> sdk;
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> event;
    double revenue = 0;
};
TARVEXO_RECORD(C2S_ad_event_data, (), (sdk, type, id, name, event, revenue))

struct C2S_adwords_data {
    std::string referrer;
};
TARVEXO_RECORD(C2S_adwords_data, (), (referrer))

}  // namespace tarvexo
