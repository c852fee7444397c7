// The arguments of a host call as a JSON array.
#pragma once

#include "framework/platform/bridge/host_bridge.h"
#include "runtime/io/json.h"

namespace tarvexo::host {

Json ArgsToJson(const HostArgs& args);

}  // namespace tarvexo::host
