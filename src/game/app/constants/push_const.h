// Types and texts of the reminders that are scheduled when the player leaves.
#pragma once

namespace tarvexo::PushConst {

// Holds the reminders as pairs of strings, a type followed by the text that belongs to it. The
// text constant normally carries the type's name with `_content` added, and a new reminder needs
// both.
inline constexpr const char* checkIn_remind = "checkIn_remind";
inline constexpr const char* checkIn_remind_content = "Enter here once a day, Cash will be free!";
inline constexpr const char* invite_reward = "invite_reward";
inline constexpr const char* invite_reward_content = "Friends=Money! Invite them and earn more!";
inline constexpr const char* wakeup_remind = "wakeup_remind";
inline constexpr const char* wakeup_remind_content = "Your Friends have Earned Cash For you, Get it Now!";
inline constexpr const char* offline_reward = "offline_reward";
inline constexpr const char* offline_reward_content = "Your Offline Rewards are full, come and collect!";
inline constexpr const char* daily_challenge = "daily_challenge";
// The text for daily_challenge, although its name does not follow the pattern of the other pairs.
inline constexpr const char* daily_fight_content = "Click here to Challenge, Get Cash bonus!";
inline constexpr const char* task_reward = "task_reward";
inline constexpr const char* task_reward_content = "Click here to get saved rewards!";

}  // namespace tarvexo::PushConst
