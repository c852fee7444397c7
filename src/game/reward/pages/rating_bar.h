// A row of stars that the player taps to give a rating. It starts at the full rating.
#pragma once

#include <vector>

#include "game/reward/pages/page_widgets.h"

namespace tarvexo {

class RatingBar final : public Component {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    int GetRating() const { return curRating; }
    // At most the number of stars.
    void SetRating(int rating);

private:
    void Paint(int rating);

    Handle<SceneObject> starObj;  // each child has a button and an image
    bool isCanClick = true;
    int curRating = 5;
    std::vector<Handle<SceneObject>> ratingGameObjects;
};

}  // namespace tarvexo
