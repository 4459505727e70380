#S01#
-A-
Arsenal - Sheffield U
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 1,83 - 3,65 - 4,60.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 58 - 27 - 15 procent.
-C-
58
27
15
-D-
Arsenal hemma



-E-
Arsenal senaste






-F-


-G-
Sheffield U borta



-H-
Sheffield U senaste






-I-
Premier League
#S02#
-A-
Manchester C - Crystal P
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 1,10 - 10,90 - 26,00.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 86 - 8 - 6 procent.
-C-
86
8
6
-D-
Manchester C hemma



-E-
Manchester C senaste






-F-


-G-
Crystal P borta



-H-
Crystal P senaste






-I-
Premier League
#S03#
-A-
Newcastle - Chelsea
-B-
Premier League 19/20 (England), avspark lördag 18 januari 18.30.
Odds: 6,15 - 4,70 - 1,52.
Tidningarnas tips: 0 - 0 - 10.
Svenska folket: 17 - 22 - 61 procent.
-C-
17
22
61
-D-
Newcastle hemma



-E-
Newcastle senaste






-F-


-G-
Chelsea borta



-H-
Chelsea senaste






-I-
Premier League
#S04#
-A-
West Ham - Everton
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 3,02 - 3,48 - 2,39.
Tidningarnas tips: 3 - 1 - 6.
Svenska folket: 33 - 28 - 39 procent.
-C-
33
28
39
-D-
West Ham hemma



-E-
West Ham senaste






-F-


-G-
Everton borta



-H-
Everton senaste






-I-
Premier League
#S05#
-A-
Southampton - Wolverhampton
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 2,36 - 3,40 - 3,15.
Tidningarnas tips: 7 - 1 - 2.
Svenska folket: 46 - 28 - 26 procent.
-C-
46
28
26
-D-
Southampton hemma



-E-
Southampton senaste






-F-


-G-
Wolverhampton borta



-H-
Wolverhampton senaste






-I-
Premier League
#S06#
-A-
Brighton - Aston Villa
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 1,62 - 4,45 - 5,15.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 58 - 23 - 19 procent.
-C-
58
23
19
-D-
Brighton hemma



-E-
Brighton senaste






-F-


-G-
Aston Villa borta



-H-
Aston Villa senaste






-I-
Premier League
#S07#
-A-
Norwich - Bournemouth
-B-
Premier League 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 2,22 - 3,60 - 3,23.
Tidningarnas tips: 9 - 0 - 1.
Svenska folket: 49 - 26 - 25 procent.
-C-
49
26
25
-D-
Norwich hemma



-E-
Norwich senaste






-F-


-G-
Bournemouth borta



-H-
Bournemouth senaste






-I-
Premier League
#S08#
-A-
Birmingham - Cardiff
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 2,37 - 3,37 - 3,00.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 43 - 30 - 27 procent.
-C-
43
30
27
-D-
Birmingham hemma



-E-
Birmingham senaste






-F-


-G-
Cardiff borta



-H-
Cardiff senaste






-I-
Championship
#S09#
-A-
Derby - Hull
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 2,55 - 3,32 - 2,78.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 51 - 24 - 25 procent.
-C-
51
24
25
-D-
Derby hemma



-E-
Derby senaste






-F-


-G-
Hull borta



-H-
Hull senaste






-I-
Championship
#S10#
-A-
Huddersfield - Brentford
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 5,10 - 3,65 - 1,72.
Tidningarnas tips: 0 - 0 - 10.
Svenska folket: 20 - 22 - 58 procent.
-C-
20
22
58
-D-
Huddersfield hemma



-E-
Huddersfield senaste






-F-


-G-
Brentford borta



-H-
Brentford senaste






-I-
Championship
#S11#
-A-
Millwall - Reading
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 2,19 - 3,23 - 3,50.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 50 - 28 - 22 procent.
-C-
50
28
22
-D-
Millwall hemma



-E-
Millwall senaste






-F-


-G-
Reading borta



-H-
Reading senaste






-I-
Championship
#S12#
-A-
Preston - Charlton
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 1,54 - 4,25 - 6,10.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 67 - 20 - 13 procent.
-C-
67
20
13
-D-
Preston hemma



-E-
Preston senaste






-F-


-G-
Charlton borta



-H-
Charlton senaste






-I-
Championship
#S13#
-A-
Sheffield W - Blackburn
-B-
Championship 19/20 (England), avspark lördag 18 januari 16.00.
Odds: 1,77 - 3,55 - 4,95.
Tidningarnas tips: 10 - 0 - 0.
Svenska folket: 65 - 21 - 14 procent.
-C-
65
21
14
-D-
Sheffield W hemma



-E-
Sheffield W senaste






-F-


-G-
Blackburn borta



-H-
Blackburn senaste






-I-
Championship
#E01#
-A-
Bayern München - Hertha
-B-
Bundesliga 19/20 (Tyskland), avspark söndag 19 januari 15.30.
Odds: 1,24 - 4,23 - 6,20.
Tidningarnas tips: 7 - 2 - 1.
Svenska folket: 71 - 18 - 11 procent.
-C-
71
18
11
-D-
Bayern München hemma



-E-
Bayern München senaste






-F-


-G-
Hertha borta



-H-
Hertha senaste






-I-
Bundesliga
#E02#
-A-
Köln - Wolfsburg
-B-
Bundesliga 19/20 (Tyskland), avspark söndag 19 januari 15.30.
Odds: 2,21 - 3,00 - 2,38.
Tidningarnas tips: 4 - 3 - 3.
Svenska folket: 38 - 27 - 35 procent.
-C-
38
27
35
-D-
Köln hemma



-E-
Köln senaste






-F-


-G-
Wolfsburg borta



-H-
Wolfsburg senaste






-I-
Bundesliga
#E03#
-A-
Mönchengladbach - Schalke
-B-
Bundesliga 19/20 (Tyskland), avspark söndag 19 januari 18.00.
Odds: 1,75 - 3,10 - 3,21.
Tidningarnas tips: 5 - 3 - 2.
Svenska folket: 49 - 26 - 25 procent.
-C-
49
26
25
-D-
Mönchengladbach hemma



-E-
Mönchengladbach senaste






-F-


-G-
Schalke borta



-H-
Schalke senaste






-I-
Bundesliga
#E04#
-A-
Düsseldorf - Werder
-B-
Bundesliga 19/20 (Tyskland), avspark söndag 19 januari 15.30.
Odds: 2,27 - 2,82 - 2,45.
Tidningarnas tips: 4 - 3 - 3.
Svenska folket: 37 - 29 - 34 procent.
-C-
37
29
34
-D-
Düsseldorf hemma



-E-
Düsseldorf senaste






-F-


-G-
Werder borta



-H-
Werder senaste






-I-
Bundesliga
#E05#
-A-
Atlético Madrid - Leganés
-B-
La Liga 19/20 (Spanien), avspark söndag 19 januari 16.00.
Odds: 1,19 - 4,23 - 7,75.
Tidningarnas tips: 7 - 2 - 1.
Svenska folket: 74 - 18 - 8 procent.
-C-
74
18
8
-D-
Atlético Madrid hemma



-E-
Atlético Madrid senaste






-F-


-G-
Leganés borta



-H-
Leganés senaste






-I-
La Liga
#E06#
-A-
Alavés - Sevilla
-B-
La Liga 19/20 (Spanien), avspark söndag 19 januari 18.30.
Odds: 2,91 - 2,66 - 2,07.
Tidningarnas tips: 3 - 3 - 4.
Svenska folket: 28 - 31 - 41 procent.
-C-
28
31
41
-D-
Alavés hemma



-E-
Alavés senaste






-F-


-G-
Sevilla borta



-H-
Sevilla senaste






-I-
La Liga
#E07#
-A-
Cádiz - Málaga
-B-
Segunda División 19/20 (Spanien), avspark söndag 19 januari 16.00.
Odds: 1,66 - 2,82 - 4,04.
Tidningarnas tips: 5 - 3 - 2.
Svenska folket: 52 - 29 - 19 procent.
-C-
52
29
19
-D-
Cádiz hemma



-E-
Cádiz senaste






-F-


-G-
Málaga borta



-H-
Málaga senaste






-I-
Segunda División
#E08#
-A-
Fenerbahçe - Be?ikta?
-B-
Süper Lig 19/20 (Turkiet), avspark söndag 19 januari 17.00.
Odds: 1,90 - 3,00 - 2,91.
Tidningarnas tips: 4 - 3 - 3.
Svenska folket: 45 - 27 - 28 procent.
-C-
45
27
28
-D-
Fenerbahçe hemma



-E-
Fenerbahçe senaste






-F-


-G-
Be?ikta? borta



-H-
Be?ikta? senaste






-I-
Süper Lig
#E09#
-A-
Göztepe - Ba?ak?ehir
-B-
Süper Lig 19/20 (Turkiet), avspark söndag 19 januari 15.00.
Odds: 2,74 - 2,82 - 2,07.
Tidningarnas tips: 3 - 3 - 4.
Svenska folket: 30 - 29 - 41 procent.
-C-
30
29
41
-D-
Göztepe hemma



-E-
Göztepe senaste






-F-


-G-
Ba?ak?ehir borta



-H-
Ba?ak?ehir senaste






-I-
Süper Lig
#E10#
-A-
Nîmes - Saint-Étienne
-B-
Ligue 1 19/20 (Frankrike), avspark söndag 19 januari 15.00.
Odds: 2,33 - 2,74 - 2,45.
Tidningarnas tips: 4 - 3 - 3.
Svenska folket: 36 - 30 - 34 procent.
-C-
36
30
34
-D-
Nîmes hemma



-E-
Nîmes senaste






-F-


-G-
Saint-Étienne borta



-H-
Saint-Étienne senaste






-I-
Ligue 1
#E11#
-A-
Nantes - Lyon
-B-
Ligue 1 19/20 (Frankrike), avspark söndag 19 januari 17.00.
Odds: 2,66 - 2,91 - 2,07.
Tidningarnas tips: 3 - 3 - 4.
Svenska folket: 31 - 28 - 41 procent.
-C-
31
28
41
-D-
Nantes hemma



-E-
Nantes senaste






-F-


-G-
Lyon borta



-H-
Lyon senaste






-I-
Ligue 1
#E12#
-A-
Heerenveen - Vitesse
-B-
Eredivisie 19/20 (Nederländerna), avspark söndag 19 januari 14.30.
Odds: 2,11 - 3,10 - 2,45.
Tidningarnas tips: 4 - 3 - 3.
Svenska folket: 40 - 26 - 34 procent.
-C-
40
26
34
-D-
Heerenveen hemma



-E-
Heerenveen senaste






-F-


-G-
Vitesse borta



-H-
Vitesse senaste






-I-
Eredivisie
#E13#
-A-
Lazio - Sampdoria
-B-
Serie A 19/20 (Italien), avspark söndag 19 januari 15.00.
Odds: 1,29 - 3,88 - 5,81.
Tidningarnas tips: 7 - 2 - 1.
Svenska folket: 68 - 20 - 12 procent.
-C-
68
20
12
-D-
Lazio hemma



-E-
Lazio senaste






-F-


-G-
Sampdoria borta



-H-
Sampdoria senaste






-I-
Serie A
