// The records that the player record's lists and maps hold. Their field names are stored on the server.
#pragma once

#include <map>
#include <string>

#include "runtime/io/json_record.h"

namespace tarvexo {

// A field whose default is null. It reads as the empty value, and stays null, in memory and on the server, until
// a value is stored in it.
template <class T>
struct Nullable {
    T value{};
    bool isNull = true;

    bool operator==(const Nullable&) const = default;
};

template <class T>
struct JsonCodec<Nullable<T>> {
    static Json Write(const Nullable<T>& field) { return field.isNull ? Json() : ToJson(field.value); }
    static void Read(const Json& json, Nullable<T>& field) {
        field.isNull = json.IsNull();
        field.value = field.isNull ? T{} : FromJson<T>(json);
    }
};

// What the player record's accessors hand out: the value itself, null or not.
template <class T>
struct PlainField {
    using type = T;
};
template <class T>
struct PlainField<Nullable<T>> {
    using type = T;
};
template <class T>
using PlainOf = typename PlainField<T>::type;

template <class T>
T& Plain(T& field) {
    return field;
}
template <class T>
T& Plain(Nullable<T>& field) {
    return field.value;
}
template <class T>
const T& Plain(const T& field) {
    return field;
}
template <class T>
const T& Plain(const Nullable<T>& field) {
    return field.value;
}

// One block of the saved board.
struct SaveBlockData {
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    int blockColor = 0;
    std::string prefabPtah;
    int y = 0;  // row
    int x = 0;  // column of the leftmost cell
    int size = 0;
    int blockType = 0;
    int count = 0;
};
TARVEXO_RECORD(SaveBlockData, (),
               (positionX, positionY, positionZ, blockColor, prefabPtah, y, x, size, blockType, count))

// What a claimed task paid.
struct TaskReward {
    int c = 0;    // the reward's kind
    int get = 0;  // its amount
};
TARVEXO_RECORD(TaskReward, (), (c, get))

struct ChristmasSigns {
    int day = 0;
    bool isFinish = false;
};
TARVEXO_RECORD(ChristmasSigns, (), (day, isFinish))

struct ChristmasTaskDate {
    int christmasTaskID = 0;
    int taskState = 0;
};
TARVEXO_RECORD(ChristmasTaskDate, (), (christmasTaskID, taskState))

// One cash-card order.
struct RedeemHistoryTime {
    int id = 0;
    int time = 0;
    int type = 0;
    double reward = 0;
    int signInSuccess = 0;
    int signInFailed = 0;
    bool todaySignIn = false;
    int SendindTime = 0;
    int SendOrderIndex = 0;
    int SendOrderCount = 0;
};
TARVEXO_RECORD(RedeemHistoryTime, (),
               (id, time, type, reward, signInSuccess, signInFailed, todaySignIn, SendindTime, SendOrderIndex,
                SendOrderCount))

// One gift-card order.
struct RedeemMainItemData {
    int iid = 0;   // the server's order id; 0 for a local order
    int id = 0;    // an AzCard row, or 99 for the first cash-out
    int time = 0;  // when it was made, on the server's clock
    int type = 0;
    double reward = 0;
    int status = 0;        // 0 can redeem, 1 processing, 2 pending, 3 in queue, 4 success
    int videoTime = 0;     // videos watched since it was made
    bool isOrder = false;  // the server created it
    int Pending = 0;       // videos watched while it was pending
    bool isSuccess = false;
    int SendindTime = 0;     // when it first reached pending or the queue
    int SendOrderIndex = 0;  // the OrderLine row last drawn from
    int SendOrderCount = 0;  // the waiting-line length drawn
    std::string gift_code;
    int SuccessTime = 0;
    bool isShow = false;  // the code has expired and the order is no longer listed
};
TARVEXO_RECORD(RedeemMainItemData, (),
               (iid, id, time, type, reward, status, videoTime, isOrder, Pending, isSuccess, SendindTime,
                SendOrderIndex, SendOrderCount, gift_code, SuccessTime, isShow))

// One day of the challenge calendar.
struct DailyChallenge {
    int id = 0;
    int param = 0;
    std::string desc;
    int coefficient = 0;
    int state = 0;  // 0 while it is open
    std::string finishDate;
};
TARVEXO_RECORD(DailyChallenge, (), (id, param, desc, coefficient, state, finishDate))

using DailyChallenges = std::map<std::string, DailyChallenge>;
// Task key -> count.
using TaskProgress = std::map<std::string, int>;
// Task key -> the claimed step's target as decimal text -> what it paid.
using TaskClaims = std::map<std::string, std::map<std::string, TaskReward>>;
using LevelChests = std::map<int, bool>;

}  // namespace tarvexo
