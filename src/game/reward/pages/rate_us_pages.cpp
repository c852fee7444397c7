// The star bar, the dialog that asks for a rating and the two that follow it.
#include <algorithm>

#include "game/reward/pages/base_page.h"
#include "game/reward/pages/rating_bar.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void RatingBar::Describe(FieldList& fields) {
    fields.Add("starObj", &RatingBar::starObj).Add("isCanClick", &RatingBar::isCanClick);
}

void RatingBar::OnStart() {
    // The number of children replaces the default of 5, so the template decides how many stars
    // there are.
    curRating = starObj->ChildCount();
    // This size is the star count that SetRating caps against, so before OnStart the cap is 0.
    ratingGameObjects.resize(curRating);
    if (!isCanClick) return;
    for (int index = 0; index < curRating; ++index) {
        SceneObject& star = starObj->Child(index);
        ratingGameObjects[index] = star;
        // The index is captured by value and counts from zero: a tap on the third star, index 2,
        // gives a rating of 3.
        OnClick(star.GetComponent<CanvasButton>(), {this, [this, index] { Paint(index + 1); }});
    }
}

void RatingBar::SetRating(int rating) {
    const int stars = static_cast<int>(ratingGameObjects.size());
    if (rating >= stars) Log::Info("out of rating...");
    Paint(std::min(rating, stars));
}

// A rating of 3 leaves stars 0 to 2 opaque and makes the others transparent. The objects stay
// active, so a transparent star is not switched off with its button.
void RatingBar::Paint(int rating) {
    curRating = rating;
    for (int index = 0; const Handle<SceneObject>& star : ratingGameObjects) {
        if (star) star->Require<CanvasImage>(".").SetAlpha(index < rating ? 1 : 0);
        ++index;
    }
}

TARVEXO_COMPONENT(RatingBar);

namespace {

class RateUsPrefab final : public OkDialog {
public:
    static void Describe(FieldList& fields) {
        OkDialog::Describe(fields);
        fields.Add("ratingBar", &RateUsPrefab::ratingBar);
    }

    void OnStart() override {
        OkDialog::OnStart();
        // Added to the close handler from OkDialog::OnStart, not in its place: one click both
        // closes this dialog and opens the next.
        OnClick(okBtn, {this, &RateUsPrefab::OpenFollowUp});
    }

private:
    // A rating of 3 leads to the feedback dialog, 4 to the other one.
    static constexpr int kHighestPoorRating = 3;

    void OpenFollowUp() {
        ZqUIToolCtrl::Instance().OpenPrefab(ratingBar->GetRating() > kHighestPoorRating
                                                ? ZqPrefabPathConst::RateUsRateNowPrefab
                                                : ZqPrefabPathConst::RateUsFeedbackPrefab);
    }

    Handle<RatingBar> ratingBar;
};
TARVEXO_COMPONENT(RateUsPrefab);

// The inherited OK and close buttons are all it has; both just close it.
class RateUsFeedbackPrefab final : public OkDialog {};
TARVEXO_COMPONENT(RateUsFeedbackPrefab);

// There is no store page to go to, so only its close button does anything.
class RateUsRateNowPrefab final : public BaseDialog {
public:
    void OnStart() override { StartDialog(); }
};
TARVEXO_COMPONENT(RateUsRateNowPrefab);

}  // namespace
}  // namespace tarvexo
