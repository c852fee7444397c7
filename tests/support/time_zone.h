// Pins the time zone of the test's process, and of the programs that it starts.
#pragma once

namespace tarvexo {

// A POSIX zone rule such as "UTC" or "CET-1CEST,M3.5.0,M10.5.0/3", which needs no zone files.
void SetTimeZone(const char* rule);

}  // namespace tarvexo
