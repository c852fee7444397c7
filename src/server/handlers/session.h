// The upkeep of a session: heartbeats, the player record, counters, reminders and reports.
#pragma once

#include "server/service/request.h"

namespace tarvexo::server {

// Records where the player came from, if the connection has said so and has logged in. It may say so first.
void RecordReferrer(Request& request);

}  // namespace tarvexo::server
