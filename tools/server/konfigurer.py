#!/usr/bin/env python3
"""Points the host settings of a program folder at the stand-in server, unless the player has
configured hosts of their own.

Usage: konfigurer.py PROGRAM_FOLDER ADDRESS      (ADDRESS like http://127.0.0.1:8123)

Section "Server" of Inifiler/WebIni.ini gets Data, Relay and Web = ADDRESS when all three are
empty, or when they still hold what this script wrote last time (kept in key StandinAdresse, so
a stand-in started on a new port takes over from the last one). The file stays Windows-1252 with
CRLF line ends; every other line is left as it is.
"""

import os
import sys

NOKLER = ("Data", "Relay", "Web")


def les(sti):
    try:
        with open(sti, "rb") as f:
            return f.read().decode("cp1252", errors="replace").splitlines()
    except FileNotFoundError:
        return []


def seksjon(linjer, navn):
    """(first line, end) of the section, or None."""
    start = None
    for i, linje in enumerate(linjer):
        s = linje.strip()
        if s.startswith("[") and "]" in s:
            if start is not None:
                return start, i
            if s[1:s.index("]")].strip().lower() == navn.lower():
                start = i
    return (start, len(linjer)) if start is not None else None


def verdier(linjer, omraade):
    ut = {}
    if omraade is None:
        return ut
    for linje in linjer[omraade[0] + 1:omraade[1]]:
        if "=" in linje:
            nokkel, verdi = linje.split("=", 1)
            ut.setdefault(nokkel.strip().lower(), verdi.strip())
    return ut


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    mappe, adresse = sys.argv[1], sys.argv[2]
    sti = os.path.join(mappe, "Inifiler", "WebIni.ini")
    linjer = les(sti)
    omraade = seksjon(linjer, "Server")
    gamle = verdier(linjer, omraade)
    forrige = gamle.get("standinadresse", "")
    egne = [gamle.get(n.lower(), "") for n in NOKLER]
    if any(v and v != forrige for v in egne):
        print(f"Egna värdar i {sti}: lämnas orörda.")
        return 0

    nye = [f"{n}={adresse}" for n in NOKLER] + [f"StandinAdresse={adresse}"]
    if omraade is None:
        if linjer and linjer[-1].strip():
            linjer.append("")
        linjer += ["[Server]"] + nye
    else:
        behold = [l for l in linjer[omraade[0] + 1:omraade[1]]
                  if "=" not in l or l.split("=", 1)[0].strip().lower() not in
                  {n.lower() for n in NOKLER} | {"standinadresse"}]
        linjer[omraade[0] + 1:omraade[1]] = nye + behold
    os.makedirs(os.path.dirname(sti), exist_ok=True)
    with open(sti, "wb") as f:
        f.write(("\r\n".join(linjer) + "\r\n").encode("cp1252", errors="replace"))
    print(f"Värdarna i {sti} pekar på {adresse}.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
