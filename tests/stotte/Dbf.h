#pragma once
// dBASE III tables for tests, written byte by byte without the reader's library, so that a test
// states the file it hands to the reader and can damage any part of it.
#include <array>
#include <string>
#include <vector>

namespace dbftest {

struct Felt {
  std::string navn;
  char type = 'C';
  int bredde = 1;
  int desimaler = 0;
};

struct Post {
  std::vector<std::string> verdier;  // one per field, padded or cut to its width
  bool slettet = false;
};

// The whole file: header, field descriptors, records and the end mark.
std::string tabell(const std::vector<Felt>& felter, const std::vector<Post>& poster);

// The fields of the maker's statistics table, in its order.
std::vector<Felt> statistikkfelter();

// A record of those fields. tegn: the 13 winning signs; rett: payouts for 13, 12, 11 and 10 right.
Post statistikkpost(const std::string& aar, const std::string& spomg, const std::string& type, const std::string& tegn,
                    const std::array<std::string, 4>& rett, bool slettet = false);

// The small table the statistics tests work by hand: four live draws and one deleted record
// (2025 week 4, which would count), in no particular order:
//   2023 40 S XXXXXXXXXXXXX  payouts 13..10: 7 7 7 7
//   2024 12 S 11111111111XX               9 8 7 6
//   2025 03 S 1111111111111  100000 1000 100 10
//   2024 13 E 111111111111X   50000  500  50  5
std::string haandregnetTabell();

}  // namespace dbftest
