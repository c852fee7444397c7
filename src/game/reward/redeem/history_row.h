// One line of a redeem history: when, what, and how far it has come.
#pragma once

#include <string>

#include "game/reward/pages/page_widgets.h"

namespace tarvexo {

class HistoryRow : public Component {
public:
    static void Describe(FieldList& fields);

    // `doneText` is for the status 1, which the two histories word differently. An unknown status is "processing".
    static std::string getStatusStr(int status, const char* doneText);

protected:
    void Show(int timestamp, std::string gift, const std::string& status);

private:
    Handle<CanvasText> timeText;
    Handle<CanvasText> giftText;
    Handle<CanvasText> statusText;
};

}  // namespace tarvexo
