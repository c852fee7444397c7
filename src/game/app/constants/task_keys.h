// The keys under which task progress is counted in the player record; the task table names them too.
#pragma once

namespace tarvexo::TaskKey {

// Gives each progress counter a constant whose value equals its name. The strings tie code, task
// table and player record together, so they must match letter for letter. Changing a value here
// alone would count progress under a new key, while the table and existing records still use the
// old one.
inline constexpr const char* Invite_N_Friends = "Invite_N_Friends";
inline constexpr const char* Collecting_function_N_blocks = "Collecting_function_N_blocks";
inline constexpr const char* Collecting_Gift_N_blocks = "Collecting_Gift_N_blocks";
inline constexpr const char* All_Time_N_COMBO = "All_Time_N_COMBO";
inline constexpr const char* Earn_N_points = "Earn_N_points";
inline constexpr const char* Pass_N_Level = "Pass_N_Level";
inline constexpr const char* Play_N_games = "Play_N_games";
inline constexpr const char* Top_Score_Reaches_N = "Top_Score_Reaches_N";
inline constexpr const char* Pass_N_Stage = "Pass_N_Stage";
inline constexpr const char* Get_N_Gift_Box_Reward = "Get_N_Gift_Box_Reward";
inline constexpr const char* Use_N_Item = "Use_N_Item";
inline constexpr const char* Binding_phone = "Binding_phone";
inline constexpr const char* Watch_N_videos = "Watch_N_videos";
inline constexpr const char* Have_N_share = "Have_N_share";
inline constexpr const char* Landing_account = "Landing_account";

}  // namespace tarvexo::TaskKey
