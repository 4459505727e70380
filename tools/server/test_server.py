"""Tests of the stand-in web server and of konfigurer.py (standard library only).

Run: python3 -m unittest discover -s tools/server -p 'test_*.py'
"""

import http.client
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

HER = os.path.dirname(os.path.abspath(__file__))


def skriv(sti, data):
    os.makedirs(os.path.dirname(sti), exist_ok=True)
    with open(sti, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


# Signatures are raw bytes: line ends, NUL and high bytes must come through as they are.
SIGNATUR = bytes(range(256))[::4] + b"\r\n\x00\xff"


class Server(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rot = tempfile.TemporaryDirectory()
        r = cls.rot.name
        skriv(os.path.join(r, "svar/apisverige/stryktipset_draws.json"), '{"draws": []}')
        skriv(os.path.join(r, "svar/apisverige/stryktipset_draws_4633_forecast.json"), '{"forecast": 4633}')
        skriv(os.path.join(r, "svar/relay/svar.xml"), "<svar><status kod=\"0\"/></svar>")
        skriv(os.path.join(r, "filer/rekkoravia/Salgkunde/Version.txt"), "[Version]\r\nKovanta=0009000000000000\r\n")
        skriv(os.path.join(r, "filer/rekkoravia/Salgkunde/Version.txt.sig"), SIGNATUR)
        skriv(os.path.join(r, "hemlig.txt"), "not served")
        # A file of the server's own made to fail, and a slow one.
        skriv(os.path.join(r, "filer/sverige/rekkoravia/stpfull.cdx.status"), "503")
        skriv(os.path.join(r, "svar/apisverige/europatipset_draws.json.pause"), "0.5")
        cls.prosess = subprocess.Popen(
            [sys.executable, os.path.join(HER, "server.py"), "--port", "0", "--rot", r,
             "--logg", os.path.join(r, "logg.jsonl")],
            stdout=subprocess.PIPE, text=True)
        linje = cls.prosess.stdout.readline()
        assert linje.startswith("PORT "), linje
        cls.port = int(linje.split()[1])

    @classmethod
    def tearDownClass(cls):
        cls.prosess.terminate()
        cls.prosess.wait(5)
        cls.prosess.stdout.close()
        cls.rot.cleanup()

    def setUp(self):
        self.spør("POST", "/_standin/nullstill")

    def spør(self, metode, sti, kropp=None, hoder=None):
        forbindelse = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        forbindelse.request(metode, sti, body=kropp, headers=hoder or {})
        svar = forbindelse.getresponse()
        data = svar.read()
        forbindelse.close()
        return svar.status, data, svar.getheader("Content-Type")

    def mottatt(self):
        return json.loads(self.spør("GET", "/_standin/foresporsler")[1])

    def test_files_are_found_without_regard_to_case_and_overlay_first(self):
        status, data, _ = self.spør("GET", "/REKKORAVIA/salgkunde/version.TXT")
        self.assertEqual(status, 200)
        self.assertIn(b"0009000000000000", data)
        # The server's own files stand behind the overlay.
        status, data, typ = self.spør("GET", "/rekkoravia/Salgkunde/nyheter.html")
        self.assertEqual(status, 200)
        self.assertIn("Nyheter från Dezovud", data.decode("utf-8"))
        self.assertIn("utf-8", typ)

    def test_signatures_beside_the_update_files_are_served_byte_for_byte(self):
        status, data, typ = self.spør("GET", "/rekkoravia/Salgkunde/Version.txt.sig")
        self.assertEqual(status, 200)
        self.assertEqual(data, SIGNATUR)
        self.assertEqual(typ, "application/octet-stream")
        self.assertEqual(self.spør("GET", "/rekkoravia/Salgkunde/Updavex.zip.sig")[0], 404)

    def test_nothing_outside_the_served_folders(self):
        for sti in ("/../hemlig.txt", "/filer/../hemlig.txt", "/%2e%2e/hemlig.txt", "/finns/inte"):
            with self.subTest(sti=sti):
                self.assertEqual(self.spør("GET", sti)[0], 404)

    def test_draw_relay_answers_from_reply_files(self):
        sti = "/Redirect/php/apisverige.php?apiget="
        self.assertEqual(json.loads(self.spør("GET", sti + "stryktipset/draws")[1]), {"draws": []})
        self.assertEqual(json.loads(self.spør("GET", sti + "stryktipset/draws/4633/forecast")[1]),
                         {"forecast": 4633})
        self.assertEqual(self.spør("GET", sti + "europatipset/draws/1/forecast")[0], 404)

    def test_an_overlay_can_make_a_reply_fail_or_wait(self):
        self.assertEqual(self.spør("GET", "/sverige/rekkoravia/stpfull.cdx")[:2], (503, b""))
        self.assertEqual(self.spør("GET", "/sverige/rekkoravia/stpfull.dbf")[0], 200)
        start = time.monotonic()
        status, data, _ = self.spør("GET", "/Redirect/php/apisverige.php?apiget=europatipset/draws")
        self.assertGreaterEqual(time.monotonic() - start, 0.5)
        self.assertEqual(status, 200)
        self.assertIn(b'"drawNumber":1897', data)

    def test_posts_are_answered_and_recorded_with_their_body(self):
        status, data, _ = self.spør("POST", "/redirect4/default.aspx?S=2", "rader=1X2".encode(),
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual(status, 200)
        self.assertIn(b"kod=\"0\"", data)
        self.assertEqual(self.spør("POST", "/live/json.php", b"x")[:2], (200, b"-2"))  # no e-mail address
        poster = self.mottatt()
        self.assertEqual([p["sti"] for p in poster], ["/redirect4/default.aspx", "/live/json.php"])
        self.assertEqual(poster[0]["sporring"], "S=2")
        self.assertEqual(poster[0]["kropp"], "rader=1X2")
        self.assertEqual(poster[0]["innholdstype"], "application/x-www-form-urlencoded")
        with open(os.path.join(self.rot.name, "logg.jsonl"), encoding="utf-8") as f:
            self.assertIn("rader=1X2", f.read())

    def test_the_relay_checks_the_document(self):
        def dokument(ombud="1234567", produkt="1", rader=("1,X,2,1,X,2,1,X,2,1,X,2,1",)):
            return ('<?xml version="1.0"?>\r\n<egnarader klient="Tandrel" ombud="%s">\r\n'
                    '<spel produkt="%s" produktnamn="Stryktipset">' % (ombud, produkt)
                    + "".join('<rad system="E">%s</rad>\r\n' % r for r in rader)
                    + "</spel></egnarader>\r\n").encode()

        fall = [
            (dokument(rader=["1,1,1,1,1,1,1,1,1,1,1,1,1"] * 3), "0", None),
            (dokument(ombud="12"), "2", "Ok%E4nt+ombud"),
            (dokument(produkt="3"), "2", "Ok%E4nt+spel"),
            (dokument(rader=()), "2", "Felaktigt+antal+rader"),
            (dokument(rader=("1,X,2",)), "2", "Felaktig+rad"),
            (b"<egnarader", "2", "Felaktigt+dokument"),
        ]
        # The overlay's fixed answer stands in front of the relay's own.
        os.rename(os.path.join(self.rot.name, "svar/relay/svar.xml"), os.path.join(self.rot.name, "svar/relay/x"))
        try:
            for kropp, kod, status in fall:
                with self.subTest(status=status):
                    data = self.spør("POST", "/redirect4/default.aspx?S=2", kropp)[1].decode("utf-8")
                    self.assertIn('<status kod="%s">' % kod, data)
                    if status:
                        self.assertIn(">%s</status>" % status, data)
                    else:
                        self.assertIn("<antalrader>3</antalrader>", data)
                        self.assertIn('<kostnad valuta="SEK">3</kostnad>', data)
                        self.assertRegex(data, r"<url>http://127\.0\.0\.1:\d+/egnarader/\?id=[0-9a-f]{12}</url>")
        finally:
            os.rename(os.path.join(self.rot.name, "svar/relay/x"), os.path.join(self.rot.name, "svar/relay/svar.xml"))

    def test_the_live_service_answers_the_form(self):
        skriv(os.path.join(self.rot.name, "svar/live/nick.json"), '{"anna@example.se": "Anna"}')
        fall = [
            (b"type=push&user=&nick=Kalle", "^-2$"),
            (b"type=push&user=anna@example.se&nick=Kalle", "^Anna$"),
            (b"type=push&user=anna@example.se&nick=Anna", "^ID:[0-9A-F]{20}$"),
            (b"type=push&user=bo@example.se&nick=Bo", "^ID:[0-9A-F]{20}$"),
            # The fields come URL-encoded.
            (b"type=push&user=anna%40example.se&nick=Anna", "^ID:[0-9A-F]{20}$"),
            (b"type=push&user=anna%40example.se&nick=An+na", "^Anna$"),
        ]
        for kropp, mønster in fall:
            with self.subTest(kropp=kropp):
                status, data, _ = self.spør("POST", "/live/json.php", kropp)
                self.assertEqual(status, 200)
                self.assertRegex(data.decode("utf-8"), mønster)

    def test_requests_in_proxy_form_are_served_and_marked(self):
        status, _, _ = self.spør("GET", "http://maker.invalid/rekkoravia/Salgkunde/Version.txt",
                                 hoder={"Host": "maker.invalid"})
        self.assertEqual(status, 200)
        post = self.mottatt()[0]
        self.assertTrue(post["proxy"])
        self.assertEqual(post["vert"], "maker.invalid")

    def test_test_paths_for_the_http_clients_limits(self):
        self.assertEqual(self.spør("GET", "/_prov/drypp?n=2500&bit=1000&chunked=1")[:2], (200, b"x" * 2500))
        self.assertEqual(self.spør("GET", "/_prov/drypp?n=3&ms=10")[:2], (200, b"xxx"))
        self.assertEqual(self.spør("GET", "/_prov/status?kode=204")[:2], (204, b""))
        self.assertEqual(self.spør("GET", "/_prov/status?kode=203&n=3")[:2], (203, b"xxx"))
        forbindelse = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        forbindelse.request("GET", "/_prov/videre?til=http%3A%2F%2Fannan.invalid%2Fx&kode=301")
        svar = forbindelse.getresponse()
        svar.read()
        forbindelse.close()
        self.assertEqual((svar.status, svar.getheader("Location")), (301, "http://annan.invalid/x"))
        self.assertEqual(self.spør("GET", "/_prov/annat")[0], 404)


class Konfigurer(unittest.TestCase):
    def setUp(self):
        self.mappe = tempfile.TemporaryDirectory()
        self.ini = os.path.join(self.mappe.name, "Inifiler", "WebIni.ini")

    def tearDown(self):
        self.mappe.cleanup()

    def kjør(self, adresse):
        subprocess.run([sys.executable, os.path.join(HER, "konfigurer.py"), self.mappe.name, adresse],
                       check=True, stdout=subprocess.DEVNULL)
        with open(self.ini, "rb") as f:
            return f.read().decode("cp1252")

    def test_empty_hosts_are_pointed_at_the_stand_in_and_other_lines_kept(self):
        skriv(self.ini, "[Spill]\r\nNick=Åke\r\n".encode("cp1252"))
        tekst = self.kjør("http://127.0.0.1:1111")
        self.assertIn("Nick=Åke\r\n", tekst)
        for nokkel in ("Data", "Relay", "Web"):
            self.assertIn(f"{nokkel}=http://127.0.0.1:1111\r\n", tekst)

    def test_a_later_stand_in_takes_over_but_the_players_own_hosts_stay(self):
        self.kjør("http://127.0.0.1:1111")
        tekst = self.kjør("http://127.0.0.1:2222")
        self.assertNotIn("1111", tekst)
        self.assertEqual(tekst.count("[Server]"), 1)
        tekst = tekst.replace("Relay=http://127.0.0.1:2222", "relay=http://min.server")
        skriv(self.ini, tekst.encode("cp1252"))
        self.assertIn("relay=http://min.server", self.kjør("http://127.0.0.1:3333"))
        self.assertNotIn("3333", self.kjør("http://127.0.0.1:3333"))


if __name__ == "__main__":
    unittest.main()
