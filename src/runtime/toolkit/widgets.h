// Every kind of widget, for code that works with a screen.
#pragma once

#include "runtime/toolkit/ui_package.h"
#include "runtime/toolkit/widgets/button.h"
#include "runtime/toolkit/widgets/graph.h"
#include "runtime/toolkit/widgets/group.h"
#include "runtime/toolkit/widgets/image.h"
#include "runtime/toolkit/widgets/label.h"
#include "runtime/toolkit/widgets/list.h"
#include "runtime/toolkit/widgets/loader.h"
#include "runtime/toolkit/widgets/panel.h"
#include "runtime/toolkit/widgets/progress_bar.h"
#include "runtime/toolkit/widgets/text_input.h"
#include "runtime/toolkit/widgets/window.h"
