#include <cstring>

#include "Kjoring.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "platform/Cp1252.h"
#include "storage/Systemfil.h"

namespace {

using namespace clitest;

class ShowTest : public CliTest {};

int antall(const std::string& tekst, const std::string& bit) {
  int n = 0;
  for (auto p = tekst.find(bit); p != std::string::npos; p = tekst.find(bit, p + 1)) ++n;
  return n;
}

TEST_F(ShowTest, SavedSystemAsOneJsonObject) {
  engine::Motor m;
  engine::NullstillSystem(m, engine::Nullstilling::Alt);
  auto& s = m.sys;
  s.Navn.sett(platform::tilCp1252("Säkra \"favoriter\""));
  s.Filnavn.sett(platform::tilCp1252("/hem/Åsa/Kovanta/System/p0000003.ST2"));
  s.Omgang = 4973;
  s.Spel = 1;
  s.Nivaa = 3;
  s.Innlevert = 1;
  s.Vinst = -25;
  s.Radpris = 5;
  s.Systemrekker = 96;
  s.Tegn[0][0] = 1;
  s.Tegn[12][2] = 1;
  s.Poeng[1][1] = 3;
  for (const auto& b : engine::kBetingelser)
    if (b.gruppe == engine::Gruppe::TegnRed1 && std::strcmp(b.tekst, "Gruppsplit") == 0) engine::red(s, b) = {1, 3, 2};
  s.Kategori[1] = {1, 49, 1};
  s.Utgang[6].MinRatt = 5;
  s.Utgang[6].Tegn[0][1] = 1;
  s.Utgang[239].Tillegg[11] = {3, 20, 0};
  const auto fil = mappe_ / "p0000003.ST2";
  ASSERT_TRUE(storage::SkrivSystemfil(fil, s, true));

  const Utfall u = kjor({"show", fil.string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(u.feil, "");
  const std::string& j = u.ut;
  EXPECT_EQ(j.rfind("{\"Navn\": \"Säkra \\\"favoriter\\\"\", \"Filnavn\": \"/hem/Åsa/Kovanta/System/p0000003.ST2\", "
                    "\"Uke\": 60, \"Omgang\": 4973, \"Spel\": 1, \"Nivaa\": 3, \"Innlevert\": 1, \"Vinst\": -25, "
                    "\"AntallUker\": 1, \"Radpris\": 5, \"AntallRekker\": 0, \"Systemrekker\": 96, ",
                    0),
            0u)
      << j;
  EXPECT_NE(j.find("\"Tegn\": [[1, 0, 0], [0, 0, 0]"), std::string::npos);
  EXPECT_NE(j.find("[0, 0, 1]], \"Poeng\": [[0, 0, 0], [0, 3, 0], [0, 0, 0]"), std::string::npos);
  // Gruppsplit is the last row of its table although it lies before "Ensam 1" in the file.
  EXPECT_NE(j.find("[0, 7, 0], [1, 3, 2]], \"TegnRed2\": [[0, 13, 0]"), std::string::npos) << j;
  EXPECT_NE(j.find("\"Kategori\": [[0, 49, 0], [1, 49, 1], [0, 49, 0]"), std::string::npos);
  EXPECT_NE(j.find("\"Utgang\": [{\"J\": 7, \"Tegn\": [[0, 1, 0], [0, 0, 0]"), std::string::npos) << j;
  EXPECT_NE(j.find("\"MinRatt\": 5, \"MaxRatt\": 13, \"Kat\": 0, \"Tillegg\": [[0, 13], [0, 13], [0, 13], [0, 0], "),
            std::string::npos);
  EXPECT_NE(j.find("{\"J\": 240, "), std::string::npos);
  EXPECT_NE(j.find("[0, 13], [3, 20]]}]}\n"), std::string::npos);
  EXPECT_EQ(antall(j, "\"J\": "), 2);
}

TEST_F(ShowTest, HandMadeFileIsShownAsItStands) {
  // Only a few bytes set by hand; every base row is then unlike a reset one (MaxRatt 0).
  std::string bilde(21596, '\0');
  bilde[0] = 1;
  bilde[274] = 4;
  bilde.replace(275, 4, "G\xF6teborg", 4);
  bilde[319] = 53;
  const std::int32_t omgang = 201807;
  std::memcpy(&bilde[320], &omgang, 4);
  bilde[21592] = 7;
  const auto fil = mappe_ / "handgjord.ST2";
  std::ofstream(fil, std::ios::binary).write(bilde.data(), static_cast<std::streamsize>(bilde.size()));

  const Utfall u = kjor({"show", fil.string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(
      u.ut.rfind("{\"Navn\": \"Göte\", \"Filnavn\": \"\", \"Uke\": 53, \"Omgang\": 201807, \"Spel\": 0, \"Nivaa\": 7, ",
                 0),
      0u)
      << u.ut;
  EXPECT_EQ(antall(u.ut, "\"J\": "), 240);
}

TEST_F(ShowTest, ControlCharactersOfTheNamesAreEscaped) {
  engine::Motor m;
  engine::NullstillSystem(m, engine::Nullstilling::Alt);
  m.sys.Navn.sett(std::string("A\0\x1b[2J\x7f\x81\t\x80", 10));
  m.sys.Filnavn.sett("\x9D\x07.ST2");
  const auto fil = mappe_ / "p0000001.ST2";
  ASSERT_TRUE(storage::SkrivSystemfil(fil, m.sys, true));
  const Utfall u = kjor({"show", fil.string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(u.ut.rfind("{\"Navn\": \"A\\u0000\\u001b[2J\\u007f\\u0081\\t€\", \"Filnavn\": \"\\u009d\\u0007.ST2\", ", 0),
            0u)
      << u.ut;
}

TEST_F(ShowTest, RefusedInputExitsWithStatus2AndNoOutput) {
  const auto kort = mappe_ / "kort.ST2";
  std::ofstream(kort, std::ios::binary) << std::string(21595, '\0');
  forventAvvist({
      {{"show", kort.string()}, kort.string() + ": file is shorter than a system image (21596 bytes)"},
      {{"show", (mappe_ / "saknas.ST2").string()}, (mappe_ / "saknas.ST2").string() + ": No such file or directory"},
      {{"show", mappe_.string()}, mappe_.string() + ": Is a directory"},
      {{"show"}, "expects one argument"},
      {{"show", kort.string(), kort.string()}, "expects one argument"},
  });
}

}  // namespace
