#pragma once
// The engine pass: generate the rows of each partition, filter them through the active
// conditions, the category filter and the guarantee reduction, join the partitions and apply
// the random reduction.
#include "Motor.h"

namespace engine {

// Replaces motor.rekkeliste; sets Systemrekker, Kuponger and TotalRekker. Runs the partitions
// on worker threads; hooks (pump, gauge, rows left unguaranteed) are called on the calling thread
// only. Marking the program busy is the caller's.
void BeregnSystem(Motor& motor);

// Clears the limits of base rows that have no sign. Returns how many base rows were cleared; the
// caller tells the player once for each.
int tomUtgang(Motor& motor);

// The progress steps of one pass (before multiplying by the partitions).
int TotalSteg(const Avledet& avledet);

}  // namespace engine
