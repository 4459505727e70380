"""Tests of the stand-in's own data: the draw replies, the match information file and the
statistics table are what the module reads from the maker's server (standard library only).

Run: python3 -m unittest discover -s tools/server -p 'test_*.py'
"""

import glob
import json
import os
import struct
import unittest

HER = os.path.dirname(os.path.abspath(__file__))
SVAR = os.path.join(HER, "svar", "apisverige")


def hendelser(svar):
    """The events of a reply in any of the service's forms, or None for a reply without a draw."""
    if "result" in svar:
        return svar["result"]["events"]
    trekning = svar.get("draw") or (svar.get("draws") or [None])[0]
    return trekning["events"] if trekning else None


class Trekningssvar(unittest.TestCase):
    def test_every_reply_is_compact_json_with_13_events(self):
        filer = sorted(glob.glob(os.path.join(SVAR, "*.json")))
        self.assertEqual([os.path.basename(f) for f in filer],
                         ["europatipset_draws.json", "europatipset_draws_1897_forecast.json",
                          "stryktipset_draws.json", "stryktipset_draws_4631_forecast.json",
                          "stryktipset_draws_4632_forecast.json", "stryktipset_draws_4633_forecast.json",
                          "stryktipset_draws_4634_forecast.json"])
        for fil in filer:
            with self.subTest(fil=os.path.basename(fil)):
                with open(fil, "rb") as f:
                    tekst = f.read().decode("utf-8")
                svar = json.loads(tekst)
                # The module's scan expects the service's form: no blank after a member's colon.
                self.assertNotIn('": ', tekst)
                events = hendelser(svar)
                if events is None:
                    self.assertIsNotNone(svar["error"])
                    continue
                self.assertIsNone(svar["error"])
                self.assertEqual([e["eventNumber"] for e in events], list(range(1, 14)))
                for e in events:
                    self.assertIn("-", e.get("description") or e["eventDescription"])
                    if "distribution" in e:
                        self.assertTrue(all(len(v) <= 2 for v in e["distribution"].values()))
                trekning = svar.get("draw") or svar.get("result") or svar["draws"][0]
                self.assertTrue(os.path.basename(fil).startswith(trekning["productName"].lower()))

    def test_forecast_files_carry_their_own_draw_number(self):
        for fil in glob.glob(os.path.join(SVAR, "*_forecast.json")):
            with open(fil, encoding="utf-8") as f:
                svar = json.load(f)
            trekning = svar.get("draw") or svar.get("result")
            if trekning is None:
                continue
            self.assertIn(f"_{trekning['drawNumber']}_forecast", fil)
            if "draw" in svar:
                self.assertEqual(trekning["description"], trekning["productName"])

    def test_past_rounds_carry_results_and_four_payouts(self):
        """The prize window reads, per event, the outcome, the score (a text "2-1" or an object) and
        the status flags within their short windows, and the first four amounts."""
        rader = {}
        for nummer in (4631, 4632):
            with open(os.path.join(SVAR, f"stryktipset_draws_{nummer}_forecast.json"), encoding="utf-8") as f:
                tekst = f.read()
            svar = json.loads(tekst)
            trekning = svar.get("draw") or svar.get("result")
            rad = ""
            for e in trekning["events"]:
                score = e["outcomeScore"]
                hjemme, borte = (score["home"], score["away"]) if isinstance(score, dict) else map(int, score.split("-"))
                self.assertIn(e["outcome"], "1X2")
                if not e["cancelled"]:
                    self.assertEqual(e["outcome"], "1" if hjemme > borte else "X" if hjemme == borte else "2")
                rad += e["outcome"]
            rader[nummer] = rad
            belop = [d["amount"] for d in trekning["distribution"]]
            self.assertEqual(len(belop), 4)
            self.assertTrue(all(b.endswith(",00") for b in belop))
            self.assertNotIn('"isFinished":true}', tekst)  # the flag is read up to the next ","
        self.assertEqual(rader, {4631: "211XXX121X1XX", 4632: "21X2122XX111X"})

    def test_europatipset_names_go_beyond_ascii(self):
        with open(os.path.join(SVAR, "europatipset_draws.json"), encoding="utf-8") as f:
            beskrivelser = [e["description"] for e in json.load(f)["draws"][0]["events"]]
        utenfor = [b for b in beskrivelser if not b.isascii()]
        self.assertTrue(any("ö" in b for b in utenfor))
        # A letter Windows-1252 lacks, which the module shows as "?".
        self.assertTrue(any(b.encode("cp1252", "replace") != b.encode("cp1252", "ignore") for b in utenfor))


class Kampinfo(unittest.TestCase):
    def test_one_block_per_match_and_game(self):
        with open(os.path.join(HER, "filer", "kna99", "brisova_sve.red"), "rb") as f:
            linjer = f.read().decode("cp1252").split("\r\n")
        nokler = [l for l in linjer if l.startswith("#")]
        self.assertEqual(nokler, [f"#{s}{m:02d}#" for s in "SE" for m in range(1, 14)])
        for i, linje in enumerate(linjer):
            if linje in nokler:
                self.assertEqual(linjer[i + 1], "-A-")


class Statistikktabell(unittest.TestCase):
    def test_the_table_holds_the_fields_the_module_reads(self):
        with open(os.path.join(HER, "filer", "sverige", "rekkoravia", "stpfull.dbf"), "rb") as f:
            data = f.read()
        antall, hode, lengde = struct.unpack("<IHH", data[4:12])
        felt = []
        for i in range(32, hode - 1, 32):
            navn = data[i:i + 11].split(b"\0")[0].decode("ascii")
            felt.append((navn, chr(data[i + 11]), data[i + 16]))
        self.assertEqual(data[hode - 1], 0x0D)
        self.assertEqual(len(data), hode + antall * lengde + 1)
        self.assertEqual(lengde, 1 + sum(f[2] for f in felt))
        navn = [f[0] for f in felt]
        for n in ["SPOMG", "TYPE", "AAR", "RETT13", "RETT12", "RETT11", "RETT10", "KAMP13"] + \
                 [f"K{m}" for m in range(1, 14)]:
            self.assertIn(n, navn)
        self.assertGreater(antall, 0)
        # The first record: year, a 13-sign row of 1, X and 2.
        post = data[hode:hode + lengde]
        plass, verdier = 1, {}
        for n, _, l in felt:
            verdier[n] = post[plass:plass + l].decode("cp1252").strip()
            plass += l
        self.assertTrue(verdier["AAR"].isdigit())
        self.assertRegex(verdier["KAMP13"], r"^[1X2]{13}$")


if __name__ == "__main__":
    unittest.main()

    def test_a_few_records_are_marked_deleted_before_their_corrected_draw(self):
        with open(os.path.join(HER, "filer", "sverige", "rekkoravia", "stpfull.dbf"), "rb") as f:
            data = f.read()
        antall, hode, lengde = struct.unpack("<IHH", data[4:12])
        poster = [data[hode + i * lengde:hode + (i + 1) * lengde] for i in range(antall)]
        slettet = [i for i, p in enumerate(poster) if p[0:1] == b"*"]
        self.assertEqual(len(slettet), 3)
        for i in slettet:
            # The corrected record of the same draw number and game follows, live.
            self.assertEqual(poster[i + 1][0:1], b" ")
            self.assertEqual(poster[i + 1][1:4], poster[i][1:4])
