// The relay's XML answer: the four elements read as plain text, broken or hostile documents
// giving what was read before the break.
#include <gtest/gtest.h>

#include "output/svar/Relaysvar.h"

namespace {

TEST(Relaysvar, Documents) {
  const struct {
    const char* navn;
    const char* xml;
    const char* kod;
    const char* status;
    const char* antal;
    const char* kostnad;
    const char* url;
  } tilfeller[] = {
      {"accepted",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svar>\n <status kod=\"0\">  OK\n  mottaget </status>\n"
       " <antalrader>12</antalrader><kostnad valuta=\"SEK\">12</kostnad>\n"
       " <url>https://spela.example/egna?id=1&amp;x=2</url></svar>",
       "0", "OK mottaget", "12", "12", "https://spela.example/egna?id=1&x=2"},
      {"refused", "<svar><status kod=\"4\">Spelet+%E4r+st%E4ngt</status></svar>", "4", "Spelet+%E4r+st%E4ngt", "", "",
       ""},
      {"markup in the status text stays text", "<svar><status kod=\"1\">Fel <b>fet</b> &lt;i&gt;</status></svar>", "1",
       "Fel fet <i>", "", "", ""},
      {"broken after the status", "<svar><status kod=\"2\">Trasig</status><antalrader>5</antal", "2", "Trasig", "", "",
       ""},
      {"not XML at all", "Service Unavailable", "", "", "", "", ""},
      {"empty", "", "", "", "", "", ""},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const auto s = output::lesRelaysvar(QByteArray(t.xml));
    EXPECT_EQ(s.kod.toStdString(), t.kod);
    EXPECT_EQ(s.status.toStdString(), t.status);
    EXPECT_EQ(s.antalrader.toStdString(), t.antal);
    EXPECT_EQ(s.kostnad.toStdString(), t.kostnad);
    EXPECT_EQ(s.url.toStdString(), t.url);
  }
  EXPECT_TRUE(output::lesRelaysvar("<status kod=\"0\"/>").godkjent());
  EXPECT_TRUE(output::lesRelaysvar("").tomt());
}

TEST(Relaysvar, OnlyWebAddressesOpen) {
  EXPECT_TRUE(output::apnbarAdresse("https://spela.example/egna"));
  EXPECT_TRUE(output::apnbarAdresse("http://127.0.0.1:8080/x"));
  for (const char* a : {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "ftp://host/x", "relativ/sti"})
    EXPECT_FALSE(output::apnbarAdresse(a)) << a;
}

}  // namespace
