// A manager without behaviour of its own; it holds a place in the start order and an object under "[Manager]".
#pragma once

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class TickUpdateMgr final : public BaseMonoMgr<TickUpdateMgr> {};

// The same, never registered: a place to try something out.
class TestMgr final : public BaseMonoMgr<TestMgr> {};

}  // namespace tarvexo
