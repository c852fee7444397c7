/*
 * Fills the shared Color values from their markup strings, so Init has to run before any code
 * reads one of them.
 */
#include "game/app/constants/color_const.h"

#include "framework/core/util/color_util.h"

namespace tarvexo {

void ColorConst::Init() {
    ColorUtil::HtmlParseColor(AllWhiteStr, AllWhite);
    ColorUtil::HtmlParseColor(HalfWhiteStr, HalfWhite);
    ColorUtil::HtmlParseColor(AllBlackStr, AllBlack);
    ColorUtil::HtmlParseColor(RedStr, Red);
    ColorUtil::HtmlParseColor(GreenStr, Green);
    ColorUtil::HtmlParseColor(BlueStr, Blue);
}

}  // namespace tarvexo
