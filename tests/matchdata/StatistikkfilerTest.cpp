// The downloaded statistics table and index replacing the ones in use.
#include <gtest/gtest.h>

#include "Hjelp.h"
#include "matchdata/Statistikkfiler.h"

namespace matchtest {
namespace {

std::vector<std::string> filer(const fs::path& mappe) {
  std::vector<std::string> ut;
  for (const auto& f : fs::directory_iterator(mappe)) ut.push_back(f.path().filename().string());
  std::sort(ut.begin(), ut.end());
  return ut;
}

TEST(Statistikkfiler, AFirstDownloadLeavesTheIndexUnderItsTemporaryName) {
  Mappe m;
  const auto f = matchdata::statistikkfiler(m.sti());
  skrivFil(f.nyTabell, "ny tabell");
  skrivFil(f.nyIndeks, "ny indeks");
  EXPECT_TRUE(matchdata::erstattStatistikk(f));
  EXPECT_EQ(filer(m.sti()), (std::vector<std::string>{"stpfull.cd_", "stpfull.dbf"}));
  EXPECT_EQ(lesFil(f.tabell), "ny tabell");
}

TEST(Statistikkfiler, ALaterDownloadReplacesTableAndIndex) {
  Mappe m;
  const auto f = matchdata::statistikkfiler(m.sti());
  skrivFil(f.tabell, "gammel tabell");
  skrivFil(f.indeks, "gammel indeks");
  skrivFil(f.nyTabell, "ny tabell");
  skrivFil(f.nyIndeks, "ny indeks");
  EXPECT_TRUE(matchdata::erstattStatistikk(f));
  EXPECT_EQ(filer(m.sti()), (std::vector<std::string>{"stpfull.cdx", "stpfull.dbf"}));
  EXPECT_EQ(lesFil(f.tabell), "ny tabell");
  EXPECT_EQ(lesFil(f.indeks), "ny indeks");
}

TEST(Statistikkfiler, AFailedReplaceKeepsTheTableInUse) {
  Mappe m;
  const auto f = matchdata::statistikkfiler(m.sti());
  skrivFil(f.tabell, "gammel tabell");
  skrivFil(f.nyIndeks, "ny indeks");  // the new table is missing
  EXPECT_FALSE(matchdata::erstattStatistikk(f));
  EXPECT_EQ(filer(m.sti()), std::vector<std::string>{"stpfull.dbf"});
  EXPECT_EQ(lesFil(f.tabell), "gammel tabell");

  skrivFil(f.nyTabell, "ny tabell");
  skrivFil(f.nyIndeks, "ny indeks");
  matchdata::fjernNedlastet(f);
  EXPECT_EQ(filer(m.sti()), std::vector<std::string>{"stpfull.dbf"});
}

}  // namespace
}  // namespace matchtest
