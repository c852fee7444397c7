/*
 * Flies a box over the board and back, and pays once if it is tapped on the way. The root object
 * carries the component while its first child is what moves and takes the tap, so destroying the
 * root ends both.
 */
#include "game/puzzle/view/gift_box.h"

#include "framework/ui/input/click_listener.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "runtime/engine/templates/template.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

// Across the board and back, in the template's own units.
constexpr float kLegWidth = 400;
constexpr float kLegHeight = 80;
constexpr float kLegSeconds = 3;

}  // namespace

void GiftBox::Launch(SceneObject& board) {
    const TarvexGlobal& session = TarvexGlobal::Instance();
    if (session.Lihe || session.SlotUI || session.OpenRewardUI) return;
    Instantiate("Prefabs/lihe", &board).AddComponent<GiftBox>();
}

void GiftBox::OnCreated() {
    TarvexGlobal::Instance().Lihe = true;
    SceneObject& box = Object().Child(0);
    box.SetLocalScale({1.0f, box.LocalScale().y, box.LocalScale().z});  // unmirrored, whatever the template says
    ClickListener::GetForm2D(box).onClick.Set({this, &GiftBox::Open});

    const Tween flight = Tween::Sequence(box);
    // Each leg starts where the last one ended. Measured from the start, the corners are (400,
    // 80), (800, 0), (400, 80) and (0, 0), so the flight takes 12 seconds and ends where it began.
    Vec3 corner = box.LocalPosition();
    for (const float across : {kLegWidth, -kLegWidth}) {
        for (const float up : {kLegHeight, -kLegHeight}) {
            corner += Vec3(across, up, 0.0f);
            flight.Append(Tween::LocalMove(box, corner, kLegSeconds).SetEase(Ease::Linear));
        }
    }
    flight.OnComplete({this, [this] { Object().Destroy(); }});
}

void GiftBox::Open() {
    // A doomed object can still receive a tap; this keeps a second one from paying again.
    if (Object().IsDoomed()) return;
    Object().Destroy();
    TarvexGlobal::Instance().MoveReward();
    TaskAchievementGlobal::Instance().SaveTask(TaskKey::Get_N_Gift_Box_Reward, 1);
}

void GiftBox::OnDestroyed() {
    if (TarvexGlobal::HasInstance()) TarvexGlobal::Instance().Lihe = false;
}

}  // namespace tarvexo
