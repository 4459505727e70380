#!/usr/bin/env python3
"""Builds the stand-in's match information file filer/kna99/brisova_sve.red from its current
draw replies (svar/apisverige/stryktipset_draws.json and europatipset_draws.json).

One block per match and game, in the file's layout: the key line "#S01#" ("E" for Europatipset),
"-A-" and the title, "-B-" and the editorial text, "-C-" and three lines, "-D-" to "-H-" with
their headings and result lines, "-I-" and the line at the top right. Everything written comes
from the replies (league, kick-off, odds, the newspapers' and the public's distribution); the
teams' recent results and league-table lines are not in the replies, so those lines stay empty.
Windows-1252 with CRLF, as the maker's file; letters the code page lacks become "?".

Usage: lag_kampinfo.py            (writes into this folder's filer/)
"""

import json
import os
import sys

HER = os.path.dirname(os.path.abspath(__file__))
SPILL = (("S", "stryktipset"), ("E", "europatipset"))
DAGER = ("måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag")
MANEDER = ("januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september",
           "oktober", "november", "december")


def avspark(start):
    """'2020-01-18T16:00:00+01:00' -> 'lördag 18 januari 16.00'."""
    import datetime
    tid = datetime.datetime.fromisoformat(start)
    return f"{DAGER[tid.weekday()]} {tid.day} {MANEDER[tid.month - 1]} {tid:%H.%M}"


def lag(event, side):
    for p in event.get("participants") or []:
        if p.get("type") == side:
            return p["name"]
    return ""


def blokk(bokstav, event):
    hjemme, borte = lag(event, "home"), lag(event, "away")
    liga = event["league"]
    odds, tips, folk = event["odds"], event["newspaperAdvice"], event["distribution"]
    linjer = [f"#{bokstav}{event['eventNumber']:02d}#", "-A-", f"{hjemme} - {borte}", "-B-",
              f"{liga['season']['name']} ({liga['country']['name']}), avspark {avspark(event['sportEventStart'])}.",
              f"Odds: {odds['home']} - {odds['draw']} - {odds['away']}.",
              f"Tidningarnas tips: {tips['home']} - {tips['draw']} - {tips['away']}.",
              f"Svenska folket: {folk['home']} - {folk['draw']} - {folk['away']} procent.",
              "-C-", folk["home"], folk["draw"], folk["away"],
              "-D-", f"{hjemme} hemma", "", "", "",
              "-E-", f"{hjemme} senaste", "", "", "", "", "", "",
              "-F-", "", "",
              "-G-", f"{borte} borta", "", "", "",
              "-H-", f"{borte} senaste", "", "", "", "", "", "",
              "-I-", liga["name"]]
    return linjer


def main():
    linjer = []
    for bokstav, spill in SPILL:
        with open(os.path.join(HER, "svar", "apisverige", f"{spill}_draws.json"), encoding="utf-8") as f:
            trekning = json.load(f)["draws"][0]
        for event in trekning["events"]:
            linjer += blokk(bokstav, event)
    ut = os.path.join(HER, "filer", "kna99", "brisova_sve.red")
    os.makedirs(os.path.dirname(ut), exist_ok=True)
    with open(ut, "wb") as f:
        f.write("\r\n".join(linjer).encode("cp1252", errors="replace") + b"\r\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
