// The score and level of the game that is being played or has just ended. BattleDataMgr owns the one instance.
#pragma once

namespace tarvexo {

class BattleData {
public:
    int CurScore() const { return curScore; }
    int CurLevel() const { return curLevel; }
    // The highest level reached since the application started.
    static int MaxLevel() { return maxLevel; }
    static void SetMaxLevel(int value) { maxLevel = value; }

    // A change in play: keeps the best score, gains at most one level, and tells the screens.
    void ChangeCurScore(int value);
    // A change in play: keeps the highest level, loads the level's values, and tells the screens.
    void ChangeCurLevel(int value);

    // These only store; SetCurLevel also reports the start of the level to the host.
    void SetCurScore(int value) { curScore = value; }
    void SetCurLevel(int value);

    int curPassCondition = 0;      // the score to exceed to leave this level
    int curPaddedNum = 0;          // the rows that the board is refilled to
    int fixedValue = 0;            // the points of one cell
    int curOneInputRemoveRow = 0;  // rows cleared since the move began: the combo count
    int curRemoveRow = 0;          // full rows cleared in this game

private:
    int curScore = 0;
    int curLevel = 0;
    static inline int maxLevel = 0;
};

}  // namespace tarvexo
