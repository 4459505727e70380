#!/usr/bin/env python3
"""Builds the stand-in's statistics table filer/sverige/rekkoravia/stpfull.dbf (a dBASE III
table) from a CSV of past draws, with Python's standard library only.

The CSV has ';'-separated columns with a header: omg (year * 100 + ISO week), produktnamn
(Stryktipset, Europatipset, ...), correct_row (13 signs), utd13, utd12, utd11, utd10 (payout
per row in kronor) and count1, countx, count2. Each row becomes one record: AAR the year, SPOMG the
week, TYPE "S" for Stryktipset and "E" otherwise, K1..K13 the signs, RETT13..RETT10 the payouts,
H, U, B the counts of 1, X and 2, KAMP13 the 13 signs; DAG stays blank (the CSV has no day).

As in the maker's table, a few draws were once entered wrongly and corrected: before each of the
draws in RÄTTADE stands its first, wrong record (match 13 a different sign, no payouts), marked as
deleted, so readers must leave deleted records out.

The index stpfull.cdx is written beside it as a placeholder: the module deletes and rebuilds the
index before it reads the table, so no index content is ever read.

Usage: lag_statistikk.py CSV
"""

import csv
import datetime
import os
import struct
import sys

HER = os.path.dirname(os.path.abspath(__file__))
FELT = ([("SPOMG", "C", 2, 0), ("TYPE", "C", 1, 0)] + [(f"K{m}", "C", 1, 0) for m in range(1, 14)] +
        [(f"RETT{r}", "N", 12, 2) for r in (13, 12, 11, 10)] +
        [("AAR", "C", 4, 0), ("H", "N", 2, 0), ("U", "N", 2, 0), ("B", "N", 2, 0), ("DAG", "C", 1, 0),
         ("KAMP13", "C", 13, 0)])

# (omg, produktnamn) of the corrected draws.
RÄTTADE = {(202536, "Stryktipset"), (202506, "Stryktipset"), (202425, "Stryktipset")}


def verdi(type_, lengde, des, v):
    if type_ == "N":
        tekst = f"{float(v):.{des}f}" if des else str(int(v))
        return tekst.rjust(lengde).encode("ascii")
    return str(v).ljust(lengde)[:lengde].encode("cp1252")


def poster(csv_sti):
    with open(csv_sti, encoding="utf-8", newline="") as f:
        for rad in csv.DictReader(f, delimiter=";"):
            omg, rekke = int(rad["omg"]), rad["correct_row"]
            felt = {"SPOMG": f"{omg % 100:02d}", "TYPE": "S" if rad["produktnamn"] == "Stryktipset" else "E",
                    "AAR": str(omg // 100), "H": rad["count1"], "U": rad["countx"], "B": rad["count2"],
                    "DAG": "", "KAMP13": rekke}
            for m in range(13):
                felt[f"K{m + 1}"] = rekke[m]
            for r in (13, 12, 11, 10):
                felt[f"RETT{r}"] = rad[f"utd{r}"]
            if (omg, rad["produktnamn"]) in RÄTTADE:
                yield True, feilført(felt)
            yield False, felt


def feilført(felt):
    """The wrong first record of a corrected draw: match 13 another sign, no payouts yet."""
    feil = dict(felt)
    feil["K13"] = {"1": "X", "X": "2", "2": "1"}[felt["K13"]]
    feil["KAMP13"] = felt["KAMP13"][:12] + feil["K13"]
    for r in (13, 12, 11, 10):
        feil[f"RETT{r}"] = "0"
    return feil


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    rader = list(poster(sys.argv[1]))
    postlengde = 1 + sum(f[2] for f in FELT)
    hodelengde = 32 + 32 * len(FELT) + 1
    idag = datetime.date.today()
    data = bytearray(struct.pack("<BBBBIHH20x", 0x03, idag.year - 1900, idag.month, idag.day, len(rader),
                                 hodelengde, postlengde))
    for navn, type_, lengde, des in FELT:
        data += struct.pack("<11sc4xBB14x", navn.encode("ascii"), type_.encode("ascii"), lengde, des)
    data += b"\r"
    for slettet, felt in rader:
        data += (b"*" if slettet else b" ") + b"".join(verdi(t, l, d, felt[n]) for n, t, l, d in FELT)
    data += b"\x1a"
    mappe = os.path.join(HER, "filer", "sverige", "rekkoravia")
    os.makedirs(mappe, exist_ok=True)
    with open(os.path.join(mappe, "stpfull.dbf"), "wb") as f:
        f.write(data)
    with open(os.path.join(mappe, "stpfull.cdx"), "wb") as f:
        f.write(b"\0" * 512)
    return 0


if __name__ == "__main__":
    sys.exit(main())
