#pragma once
// The commands of the kovanta tool. Each takes the arguments after its name, writes its result
// to standard output and its errors to standard error, and returns the exit status.
#include <string>
#include <vector>

namespace cli {

using Argumenter = std::vector<std::string>;

int kommandoCompute(const Argumenter& args);
int kommandoShow(const Argumenter& args);
int kommandoList(const Argumenter& args);
int kommandoRows(const Argumenter& args);
int kommandoBacktest(const Argumenter& args);
int kommandoSigntest(const Argumenter& args);
int kommandoPrize(const Argumenter& args);

// The exit status of every refused input.
constexpr int kFeilstatus = 2;
// The exit status when the work itself failed; the reason is on standard error.
constexpr int kFeiletstatus = 1;

}  // namespace cli
