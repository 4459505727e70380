#pragma once
// The engine pass: generate the rows of each partition, filter them through the active
// conditions, the category filter and the guarantee reduction, join the partitions and apply
// the random reduction.
#include "Motor.h"

namespace engine {

// Replaces motor.rekkeliste; sets Systemrekker, Kuponger and TotalRekker. Runs the partitions
// on worker threads; hooks (pump, gauge, messages) are called on the calling thread only.
// Sets Opptatt and "Beregner"/"Pris" in the settings file for its duration.
void BeregnSystem(Motor& motor);

// Clears the limits of base rows that have no sign: one message per such base row.
// Returns how many base rows were cleared.
int tomUtgang(Motor& motor);

// The progress steps of one pass (before multiplying by the partitions).
int TotalSteg(const Avledet& avledet);

}  // namespace engine
