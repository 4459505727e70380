#!/usr/bin/env python3
"""Stand-in for the maker's web server, for development and tests.

Answers every path the programs use on loopback, from files under this folder (or an overlay
folder given with --rot, searched first), and records every request it receives:

  static files       GET  <path>                         -> filer/<path>
  draw relay         GET  /Redirect/php/apisverige.php?apiget=<a/b/c>
                                                         -> svar/apisverige/<a_b_c>.json
  own-rows relay     POST /redirect4/default.aspx?S=2    -> svar/relay/svar.xml, else the relay's
                                                            own answer to the document (below)
  live service       POST /live/json.php                 -> svar/live/svar.txt, else the service's
                                                            own answer to the form (below)

The relay checks the own-rows document as Svenska Spel would take it: well-formed, an agent
number of seven digits, a known product and 1 to 20 000 rows of 13 signs. It then answers with
svar/relay/godkand.xml ({antal}, {kostnad} and {url} filled in: one krona a row, and a page of
this server where the player would approve), else with svar/relay/avvisad.xml and the reason in
URL form. The live service answers "-2" without an e-mail address, the registered nick when the
address is registered under another one (svar/live/nick.json: address -> nick), else "ID:" and a
20-character identifier of the body.

Paths are matched without regard to case, as on the maker's server. A request in absolute form
("GET http://host/path", as sent to a proxy) is served the same way and recorded as proxied.

For the HTTP client's own tests, GET /_prov/... answers in ways the real server should not (see
prov below): a slow or oversized body, a status without a body, a redirect.

For tests of a slow or failing service, an overlay may hold beside a reply file <name> the files
<name>.pause (seconds to wait before answering), <name>.status (a status to answer with, and
no body, instead of the file) and <name>.brudd (the request is read and recorded, then the
connection is closed without an answer, as when an answer is lost on the way); they count for a
file of the server's own as well.

The recorded requests are appended as JSON lines to --logg (when given) and can be read back
with GET /_standin/foresporsler (a JSON list) and cleared with POST /_standin/nullstill.

Usage: server.py --port N [--rot DIR] [--logg FILE]    (--port 0 picks a free port)
The first line on standard output is "PORT <n>" once the server listens.
"""

import argparse
import base64
import hashlib
import json
import re
import xml.etree.ElementTree as ET
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, parse_qsl, quote_plus, unquote, urlsplit

HER = os.path.dirname(os.path.abspath(__file__))

# POST services: path (lower case) -> (reply file under svar/, content type).
POST_TJENESTER = {
    "/redirect4/default.aspx": ("relay/svar.xml", "text/xml; charset=utf-8"),
    "/live/json.php": ("live/svar.txt", "text/plain; charset=utf-8"),
}
TRAKNING = "/redirect/php/apisverige.php"

INNHOLDSTYPER = {
    ".html": "text/html; charset=utf-8",
    ".htm": "text/html; charset=utf-8",
    ".txt": "text/plain; charset=windows-1252",
    ".json": "application/json; charset=utf-8",
    ".xml": "text/xml; charset=utf-8",
    ".zip": "application/zip",
    ".pdf": "application/pdf",
    ".png": "image/png",
}


def relay_svar(kropp, vert, røtter):
    """The relay's answer to an own-rows document: (reply file, values to fill in)."""
    def avvisad(grunn):
        return "relay/avvisad.xml", {"kod": "2", "status": quote_plus(grunn, encoding="cp1252")}

    try:
        rot = ET.fromstring(kropp)
    except ET.ParseError:
        return avvisad("Felaktigt dokument")
    spel = rot.find("spel") if rot.tag == "egnarader" else None
    if spel is None or spel.get("produkt") not in ("1", "2"):
        return avvisad("Okänt spel")
    if not re.fullmatch(r"[0-9]{7}", rot.get("ombud", "")):
        return avvisad("Okänt ombud")
    rader = spel.findall("rad")
    if not rader or len(rader) > 20000:
        return avvisad("Felaktigt antal rader")
    if any(not re.fullmatch(r"[1X2](,[1X2]){12}", r.text or "") for r in rader):
        return avvisad("Felaktig rad")
    nummer = hashlib.sha1(kropp).hexdigest()[:12]
    return "relay/godkand.xml", {"antal": str(len(rader)), "kostnad": str(len(rader)),
                                 "url": f"http://{vert}/egnarader/?id={nummer}"}


def live_svar(kropp, røtter):
    """The live service's answer to the upload form."""
    felt = {}
    for nøkkel, verdi in parse_qsl(kropp.decode("utf-8", errors="replace"), keep_blank_values=True):
        felt.setdefault(nøkkel, verdi)
    epost = felt.get("user", "")
    if not epost:
        return "-2"
    register = finn_fil(røtter, "live/nick.json")
    if register:
        with open(register, encoding="utf-8") as f:
            nick = json.load(f).get(epost)
        if nick is not None and nick != felt.get("nick", ""):
            return nick
    return "ID:" + hashlib.sha1(kropp).hexdigest()[:20].upper()


class Opptak:
    """The requests received, in order."""

    def __init__(self, logg):
        self._lås = threading.Lock()
        self._liste = []
        self._logg = logg

    def legg_til(self, post):
        with self._lås:
            self._liste.append(post)
            if self._logg:
                with open(self._logg, "a", encoding="utf-8") as f:
                    f.write(json.dumps(post, ensure_ascii=False) + "\n")

    def alle(self):
        with self._lås:
            return list(self._liste)

    def nullstill(self):
        with self._lås:
            self._liste.clear()


def finn_fil(røtter, relativ):
    """The file at the relative path under the first root that has it, matched without regard
    to case; None when none has it or the path would leave the root."""
    deler = [d for d in relativ.replace("\\", "/").split("/") if d not in ("", ".")]
    if any(d == ".." for d in deler):
        return None
    for rot in røtter:
        sti = rot
        for del_ in deler:
            if not os.path.isdir(sti):
                sti = None
                break
            treff = [n for n in os.listdir(sti) if n.lower() == del_.lower()]
            if not treff:
                sti = None
                break
            sti = os.path.join(sti, del_ if del_ in treff else treff[0])
        if sti and os.path.isfile(sti):
            return sti
    return None


def prov(behandler, sti, spørring):
    """Test replies for the HTTP client's limits; False when the path is none of them.

      /_prov/drypp?n=N&bit=B&ms=M[&chunked=1]  N bytes "x" in pieces of B, M ms before each piece,
                                               with Content-Length N or chunked without a length
      /_prov/status?kode=K&n=N                 status K with N bytes "x"
      /_prov/videre?til=URL[&kode=302]         a redirect to URL
    """
    valg = {k: v[0] for k, v in parse_qs(spørring).items()}
    tall = lambda navn, standard: int(valg.get(navn, standard))
    try:
        if sti == "/_prov/drypp":
            n, bit, chunked = tall("n", 0), max(1, tall("bit", 1)), valg.get("chunked") == "1"
            behandler.send_response(200)
            behandler.send_header("Content-Type", "application/octet-stream")
            if chunked:
                behandler.send_header("Transfer-Encoding", "chunked")
            else:
                behandler.send_header("Content-Length", str(n))
            behandler.end_headers()
            behandler.wfile.flush()
            for start in range(0, n, bit):
                time.sleep(tall("ms", 0) / 1000)
                stykke = b"x" * min(bit, n - start)
                behandler.wfile.write(b"%x\r\n%s\r\n" % (len(stykke), stykke) if chunked else stykke)
                behandler.wfile.flush()
            if chunked:
                behandler.wfile.write(b"0\r\n\r\n")
        elif sti == "/_prov/status":
            kode, n = tall("kode", 200), tall("n", 0)
            behandler.send_response(kode)
            if kode not in (204, 304):
                behandler.send_header("Content-Length", str(n))
            behandler.end_headers()
            behandler.wfile.write(b"x" * n)
        elif sti == "/_prov/videre":
            behandler.send_response(tall("kode", 302))
            behandler.send_header("Location", valg.get("til", "/"))
            behandler.send_header("Content-Length", "0")
            behandler.end_headers()
        else:
            return False
    except (BrokenPipeError, ConnectionResetError):
        behandler.close_connection = True  # the client gave up, as these tests expect it to
    return True


class Behandler(BaseHTTPRequestHandler):
    server_version = "Standin/1.0"
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):  # the record below is the log
        pass

    def _mål(self):
        """Path, query and whether the request came in proxy form."""
        proxy = self.path.lower().startswith(("http://", "https://"))
        deler = urlsplit(self.path)
        return unquote(deler.path) or "/", deler.query, proxy

    def _kropp(self):
        lengde = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(lengde) if lengde > 0 else b""

    def _registrer(self, sti, spørring, proxy, kropp):
        try:
            tekst = kropp.decode("utf-8")
            kropp_felt = {"kropp": tekst}
        except UnicodeDecodeError:
            kropp_felt = {"kropp_base64": base64.b64encode(kropp).decode("ascii")}
        self.server.opptak.legg_til({
            "tid": time.time(),
            "metode": self.command,
            "sti": sti,
            "sporring": spørring,
            "proxy": proxy,
            "vert": self.headers.get("Host", ""),
            "innholdstype": self.headers.get("Content-Type", ""),
            **kropp_felt,
        })

    def _svar(self, status, data, innholdstype):
        self.send_response(status)
        self.send_header("Content-Type", innholdstype)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def _ikke_funnet(self):
        self._svar(404, b"<html><body>404 Not Found</body></html>", "text/html; charset=utf-8")

    def _styrt(self, røtter, relativ):
        """Waits and answers as <relativ>.pause, .status and .brudd say; True when that was the
        answer."""
        pause = finn_fil(røtter, relativ + ".pause")
        if pause is not None:
            with open(pause, encoding="ascii") as f:
                time.sleep(float(f.read().strip() or 0))
        if finn_fil(røtter, relativ + ".brudd") is not None:
            self.close_connection = True
            return True
        status = finn_fil(røtter, relativ + ".status")
        if status is None:
            return False
        with open(status, encoding="ascii") as f:
            self._svar(int(f.read().strip()), b"", "text/plain")
        return True

    def _fil(self, undermappe, relativ, innholdstype=None):
        røtter = [os.path.join(r, undermappe) for r in self.server.røtter]
        if self._styrt(røtter, relativ):
            return
        fil = finn_fil(røtter, relativ)
        if fil is None:
            self._ikke_funnet()
            return
        with open(fil, "rb") as f:
            data = f.read()
        if innholdstype is None:
            innholdstype = INNHOLDSTYPER.get(os.path.splitext(fil)[1].lower(), "application/octet-stream")
        self._svar(200, data, innholdstype)

    def _standin(self, sti):
        if sti == "/_standin/foresporsler" and self.command == "GET":
            data = json.dumps(self.server.opptak.alle(), ensure_ascii=False).encode("utf-8")
            self._svar(200, data, "application/json; charset=utf-8")
        elif sti == "/_standin/nullstill" and self.command == "POST":
            self.server.opptak.nullstill()
            self._svar(200, b"", "text/plain")
        else:
            self._ikke_funnet()

    def _behandle(self):
        sti, spørring, proxy = self._mål()
        kropp = self._kropp()
        liten = sti.lower()
        if liten.startswith("/_standin/"):
            self._standin(liten)
            return
        self._registrer(sti, spørring, proxy, kropp)
        if liten.startswith("/_prov/") and prov(self, liten, spørring):
            return

        if self.command == "POST":
            tjeneste = POST_TJENESTER.get(liten)
            if tjeneste is None:
                self._svar(405, b"", "text/plain")
                return
            røtter = [os.path.join(r, "svar") for r in self.server.røtter]
            if self._styrt(røtter, tjeneste[0]):
                return
            if finn_fil(røtter, tjeneste[0]) is not None:
                self._fil("svar", tjeneste[0], tjeneste[1])
            elif liten == "/live/json.php":
                self._svar(200, live_svar(kropp, røtter).encode("utf-8"), tjeneste[1])
            else:
                fil, verdier = relay_svar(kropp, self.headers.get("Host", "127.0.0.1"), røtter)
                with open(finn_fil(røtter, fil), encoding="utf-8") as f:
                    mal = f.read()
                for nøkkel, verdi in verdier.items():
                    mal = mal.replace("{" + nøkkel + "}", verdi)
                self._svar(200, mal.encode("utf-8"), tjeneste[1])
            return
        if liten == TRAKNING:
            apiget = parse_qs(spørring).get("apiget", [""])[0]
            navn = "_".join(d for d in apiget.split("/") if d)
            if not navn:
                self._ikke_funnet()
                return
            self._fil(os.path.join("svar", "apisverige"), navn + ".json")
            return
        if liten.endswith("/"):
            self._fil("filer", sti + "index.html")
            return
        self._fil("filer", sti)

    do_GET = do_HEAD = do_POST = _behandle


def main():
    valg = argparse.ArgumentParser(description="Stand-in for the maker's web server (loopback only).")
    valg.add_argument("--port", type=int, required=True, help="port to listen on; 0 picks a free one")
    valg.add_argument("--vert", default="127.0.0.1", choices=["127.0.0.1", "::1", "localhost"],
                      help="loopback address to listen on")
    valg.add_argument("--rot", action="append", default=[],
                      help="a folder with filer/ and svar/ searched before this one (may repeat)")
    valg.add_argument("--logg", help="append every request as a JSON line to this file")
    args = valg.parse_args()

    ThreadingHTTPServer.allow_reuse_address = True
    if args.vert == "::1":
        import socket
        ThreadingHTTPServer.address_family = socket.AF_INET6
    tjener = ThreadingHTTPServer((args.vert, args.port), Behandler)
    tjener.daemon_threads = True
    tjener.røtter = [os.path.abspath(r) for r in args.rot] + [HER]
    tjener.opptak = Opptak(args.logg)
    print(f"PORT {tjener.server_address[1]}", flush=True)
    try:
        tjener.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        tjener.server_close()


if __name__ == "__main__":
    sys.exit(main())
