#pragma once
// What the commands that compute a saved system share: the number after --play, and the price
// computation of a system file through the service the window uses, its refusals on standard
// error under the command's name.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Motor.h"
#include "tjeneste/Prisberegning.h"

namespace cli {

// A whole number from 0 upwards; one too large for the record is as good as "more than the
// system has".
std::optional<std::int64_t> antallRader(const std::string& tekst);
// Takes the value of --play into spillFor; false, with the refusal on standard error, when
// antallRader does not take it.
bool taSpillFor(const char* kommando, const std::string& tekst, std::optional<std::int64_t>& spillFor);

// Takes an argument that is no known option as the command's system file; false, with the refusal
// on standard error, for an unknown option or a second file.
bool taSystemfil(const char* kommando, const std::string& argument, std::string& fil);
// False, with the refusal on standard error, when no system file was given.
bool harSystemfil(const char* kommando, const std::string& fil);

struct Systemberegning {
  int status = 0;  // 0, or the exit status when the command must stop
  tjeneste::Prisresultat resultat;
  int garantiValg = 0;
};

// Opens the file into motor.sys and computes its price, playing for spillFor rows when given; with
// optimerGaranti as if "Optimera garantin" were ticked in the file.
Systemberegning beregnSystemfil(const char* kommando, engine::Motor& motor, const std::string& fil,
                                std::optional<std::int64_t> spillFor, bool optimerGaranti = false);

}  // namespace cli
