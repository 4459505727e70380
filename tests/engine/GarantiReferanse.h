#pragma once
// Plain, row-by-row versions of the guarantee reductions, written to be checked line by line
// against the rules they follow: rows unpacked to one sign per match, every distance counted match by
// match, every loop as described. The engine's fast versions must give the same marks.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Rekke.h"
#include "engine/Rekkeliste.h"

namespace referanse {

struct Rad {
  std::array<int, 13> tegn{};
  int merke = 0;
};

inline std::vector<Rad> utpakk(const engine::Rekkeliste& liste) {
  std::vector<Rad> ut(liste.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    for (int m = 1; m <= 13; ++m) ut[i].tegn[m - 1] = engine::tegn(liste[i].rekke, m);
    ut[i].merke = liste[i].Merke;
  }
  return ut;
}

inline int avstand(const Rad& a, const Rad& b) {
  int d = 0;
  for (int m = 0; m < 13; ++m) d += a.tegn[m] != b.tegn[m];
  return d;
}

// Differences counted from match 13 down, stopping when the count reaches s: true when it did.
inline bool naddeS(const Rad& a, const Rad& b, int s) {
  int d = 0;
  for (int m = 12; m >= 0; --m)
    if (a.tegn[m] != b.tegn[m] && ++d == s) return true;
  return false;
}

inline bool fri(const Rad& r) { return r.merke == 0 || r.merke >= 1000; }
inline bool teller(const Rad& r) { return r.merke == 0 || (r.merke >= 101 && r.merke <= 1000); }

// Garantireduksjon, with the approximate mode's two ways out of an endless loop (a scan that runs
// to the last row ends the centre loop; so does a cover that takes out nothing). steg advances
// once per twentieth of the rows covered.
inline void garantireduksjon(std::vector<Rad>& liste, int nivaa, int antallSikre, int& steg,
                             long long storGrense = 7000) {
  const int n = static_cast<int>(liste.size());
  const int s = 14 - nivaa;
  long long systemrekker = 0;
  for (const Rad& r : liste) systemrekker += teller(r);
  int c = 100;
  long long j = 100;
  long long terskel = systemrekker / 20;
  bool L = false;
  int K = 0;
  int J = 1000;
  int I = 0;

  const auto steg1og2 = [&] {
    for (Rad& r : liste)
      if (r.merke == 0 || r.merke > 1000) r.merke = 1000;
    L = false;
    K = 0;
    J = 1000;
    I = 0;
    const bool stor = systemrekker > storGrense;
    for (int a = 0; a < n; ++a) {
      bool stopp = false;
      if (fri(liste[a])) {
        for (int b = a + 1; b < n; ++b)
          if (fri(liste[b]) && avstand(liste[a], liste[b]) < s) {
            ++liste[a].merke;
            ++liste[b].merke;
          }
        if (stor && a > 0 && liste[a].merke == liste[a - 1].merke) {
          ++K;
          if (K == 50) {
            stopp = true;
            L = true;
          }
        }
      }
      if (stopp) break;
      if (liste[a].merke > J) {
        J = liste[a].merke;
        I = a;
      }
    }
  };

  steg1og2();
  bool P = false;
  for (;;) {
    long long v = 0;
    if (P && L) steg1og2();
    P = false;
    if (J > 1000) {
      int C = I;
      int p = 0;
      int D = 0;
      for (;;) {
        // cover with C
        v = 0;
        bool hit = false;
        for (int X = 0; X < n; ++X) {
          if (X == C || !fri(liste[X])) continue;
          if (naddeS(liste[X], liste[C], s)) {
            if (liste[X].merke == J) ++v;
          } else {
            liste[X].merke = 1;
            if (!L)
              for (int Dd = 0; Dd < n; ++Dd)
                if (liste[Dd].merke >= 1000 && avstand(liste[Dd], liste[X]) < s) --liste[Dd].merke;
            ++j;
            P = true;
            hit = true;
          }
        }
        if (L && !hit) break;  // a cover that takes out nothing ends the loop (approximate mode)
        // number the centre
        if (hit && fri(liste[C])) {
          ++c;
          if (c == 1000) c = 101;
          liste[C].merke = c;
        }
        // progress
        if (j > terskel) {
          terskel += systemrekker / 20;
          ++steg;
        }
        // choose the next centre
        bool tilSteg5 = false;
        for (;;) {
          long long m = 0;
          int dd = 13 - antallSikre;
          for (;;) {
            bool stoppet = false;
            bool noenTreff = false;
            for (p = 1; p < n; ++p) {
              const bool kandidat = liste[p].merke == J || (L && fri(liste[p]));
              if (!kandidat) continue;
              D = avstand(liste[p], liste[C]);
              if (D >= dd) {
                ++m;
                noenTreff = true;
                if ((!L && m > v / 10) || (L && m > 100)) {
                  C = p;
                  stoppet = true;
                  break;
                }
              }
            }
            if (stoppet) break;
            p = n - 1;
            if (L) {  // approximate mode: a scan to the last row ends the loop
              tilSteg5 = true;
              break;
            }
            if (!noenTreff) {
              --dd;
              D = 0;
            }
            if (D >= dd || dd <= 3) break;
          }
          if (tilSteg5) break;
          // after the scans
          if (dd <= 3) --J;
          v = m;
          if (C == p || J <= 1000 || (L && j > systemrekker / 2)) break;
        }
        // end of the centre loop?
        if (p == n - 1) break;
      }
    }
    if (!P) {
      bool over = false;
      for (const Rad& r : liste) over = over || r.merke > 1000;
      if (over) {
        P = true;
        L = true;
      }
    }
    if (!P) break;
  }
}

// Xtrareduksjon from the row at position startnode.
inline void xtrareduksjon(std::vector<Rad>& liste, int nivaa, int startnode) {
  const int n = static_cast<int>(liste.size());
  const int s = 14 - nivaa;
  int c = 100;
  for (;;) {
    // walk from the start node, wrapping once, to the first free row
    int senter = startnode;
    while (!fri(liste[senter])) {
      senter = senter + 1;
      if (senter == n) senter = 0;
      if (senter == startnode) break;
    }
    // cover
    bool tok = false;
    for (int X = 0; X < n; ++X) {
      if (X == senter || !fri(liste[X])) continue;
      if (!naddeS(liste[X], liste[senter], s)) {
        liste[X].merke = 1;
        tok = true;
        if (fri(liste[senter])) {
          ++c;
          if (c == 1000) c = 101;
          liste[senter].merke = c;
        }
      }
    }
    if (!tok) return;
  }
}

// The engine pass's Xtra procedure on a partition of n rows (all counted).
inline void xtraIPartisjon(std::vector<Rad>& liste, int& steg) {
  const long long N = static_cast<long long>(liste.size());
  if (N == 0) return;
  long long offset = 2 * N / 7;
  long long best = 999999;
  long long husket = offset;
  int forsok = 5;
  int skritt = 3;
  if (N < 20000) {
    skritt = 2;
  } else if (N > 40000) {
    forsok = 1;
    skritt = 14;
  }
  for (int f = 0; f < forsok; ++f) {
    for (Rad& r : liste) r.merke = 0;
    xtrareduksjon(liste, 10, static_cast<int>(offset % N));
    long long igjen = 0;
    for (const Rad& r : liste) igjen += teller(r);
    steg += skritt;
    if (igjen < best) {
      best = igjen;
      husket = offset;
    }
    offset += 2 * N / 7;
  }
  for (Rad& r : liste) r.merke = 0;
  xtrareduksjon(liste, 10, static_cast<int>(husket % N));
  steg += 1;
}

}  // namespace referanse
