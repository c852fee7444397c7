/*
 * Runs the game as a child process and speaks with it in lines: Try writes a command and parses
 * the line that answers it. An empty driver_ means that no game runs. Quit and the kills first ask
 * the game for its state, which carries its clock over to the next start and brings out its logged
 * errors, so they must come while it can still answer. The store is opened beside the game at
 * first use and then kept across runs.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "support/patience.h"

namespace tarvexo {
namespace {

constexpr const char* kLogFile = "log.txt";
constexpr const char* kDatabaseFile = "server.db";
constexpr size_t kLogShown = 4000;

}  // namespace

Player::~Player() {
    try {
        Quit();
    } catch (const std::exception& error) {
        // An exception that left the destructor would end the whole test program, so it becomes a
        // failure of this test.
        ADD_FAILURE() << error.what();
    }
}

std::vector<std::string> Player::Options() const {
    std::vector<std::string> arguments = {"--seed", std::to_string(seed), "--now", std::to_string(now)};
    if (serverUrl.empty()) {
        arguments.insert(arguments.end(), {"--gift-switch", giftSwitch ? "on" : "off"});
    } else {
        arguments.insert(arguments.end(), {"--server", serverUrl});
    }
    arguments.insert(arguments.end(), {"--start-popups", startPopups ? "on" : "off"});
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    return arguments;
}

void Player::Launch() {
    Quit();
    std::vector<std::string> arguments = Options();
    arguments.insert(arguments.end(), {"--data-dir", DataDir(), "--tables", tables.Folder()});
    driver_ = std::make_unique<ChildProcess>("tarvexo-drive", arguments, folder_ / kLogFile);
}

void Player::Start() {
    Launch();
    WaitForStart();
}

void Player::NoteStateBeforeLeaving() {
    const Json state = State();
    // One second on, so that no two runs share a moment: a run left at 1000 is followed by one at
    // 1001, or at 1061 after Restart(60).
    now = state["now"].AsInt64() + 1;
    FailOnUnprovokedErrors(state["errors"]);
}

void Player::Quit() {
    if (!driver_) return;
    NoteStateBeforeLeaving();
    // driver_ is cleared before the wait, so a Finish that throws is not tried again by the
    // destructor.
    EXPECT_EQ(std::exchange(driver_, nullptr)->Finish(), 0) << EndOfLog();
}

void Player::Restart(int64_t secondsAway) {
    Quit();
    now += secondsAway;
    Start();
}

void Player::Kill() {
    NoteStateBeforeLeaving();
    driver_.reset();
}

void Player::KillDuring(const std::string& command, std::chrono::nanoseconds delay) {
    NoteStateBeforeLeaving();
    // Written past Try, which would block until the answer and so let the command finish before
    // the kill.
    driver_->WriteLine(command);
    std::this_thread::sleep_for(delay);
    driver_.reset();
}

void Player::KillOnce(const std::string& command, const std::function<bool()>& isTime, const std::string& what) {
    constexpr auto kLookEvery = std::chrono::microseconds(200);
    NoteStateBeforeLeaving();
    driver_->WriteLine(command);
    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    bool isDue = isTime();
    // The condition is asked again after the last sleep, so one that came true during it still
    // counts.
    for (; !isDue && std::chrono::steady_clock::now() < deadline; isDue = isTime())
        std::this_thread::sleep_for(kLookEvery);
    driver_.reset();
    if (!isDue) ADD_FAILURE() << "the game was killed after waiting in vain for " << what;
}

Json Player::Try(const std::string& command) {
    if (!driver_) throw std::logic_error("the game is not running");
    driver_->WriteLine(command);
    if (const auto answer = driver_->ReadLine()) return Json::Parse(*answer);
    // No answer is taken as the end of the program. Clearing driver_ keeps the destructor from
    // asking a dead game for its state.
    const int result = std::exchange(driver_, nullptr)->Finish();
    throw std::runtime_error("the game ended with " + std::to_string(result) + " during \"" + command + "\"\n" +
                             EndOfLog());
}

std::string ArrangedVersion() {
    static int arranged = 0;
    return "arranged-" + std::to_string(++arranged);
}

server::Store& Player::Store() {
    if (!store_) store_ = std::make_unique<server::Store>(DataDir() / kDatabaseFile);
    return *store_;
}

server::Account Player::Account() {
    return Store().Accounts().at(0);
}

Json Player::Record(const std::string& key) {
    return Store().RecordValue(Account().id, key);
}

void Player::Arrange(const AccountChange& change, const Json::Object& record) {
    // Asked before Start, which makes the file.
    const bool isNew = !driver_ && !exists(DataDir() / kDatabaseFile);
    if (isNew) Start();
    Quit();
    const server::AccountId id = Account().id;
    // The run that only made the account does not count as the player's first visit to the home screen.
    const std::string version = ArrangedVersion();
    if (isNew) Store().SetRecordValue(id, "isFirstToMain", false, version);
    // Empty when only the record is to change.
    if (change) Store().Edit(id, change);
    for (const auto& [key, value] : record) Store().SetRecordValue(id, key, value, version);
    Start();
}

std::string Player::Log() const {
    return TryReadFile(folder_ / kLogFile).value_or("");
}

std::string Player::EndOfLog() const {
    const std::string log = Log();
    const size_t finding = std::min(log.find("Sanitizer"), log.find("runtime error"));
    // Starts at a finding if that lies before the last 4000 characters, otherwise at those. With
    // 10000 characters, a finding at 2500 shows 2500 to 6500, and none shows 6000 to the end;
    // npos, being the largest value, loses each min.
    return log.substr(std::min(finding, log.size() - std::min(log.size(), kLogShown)), kLogShown);
}

}  // namespace tarvexo
