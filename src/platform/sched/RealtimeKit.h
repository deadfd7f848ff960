#pragma once
// RealtimeKit, the system bus service that grants realtime scheduling to desktop users' threads.

#include <cstdint>

namespace tamblo {

// The longest CPU time without blocking that RealtimeKit accepts for a realtime thread (its default).
inline constexpr long REALTIMEKIT_RTTIME_US = 200000;

// Asks RealtimeKit to make thread tid of this process realtime at priority. False when the bus,
// the service or its permission is missing. Waits for the answer (a short timeout).
bool RealtimeKitMakeThreadRealtime(uint64_t tid, uint32_t priority);

}  // namespace tamblo
