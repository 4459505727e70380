#S01#
-A-
AIK - Hammarby
-B-
Text
-C-
1
2
3
-D-
AIK hemma
2020-01-01:AIK - Hammarby:2-1
1999-12-31:Brommapojkarna - AIK - Reserv:0 - 0
:
-E-
x
-F-
1. AIK 10 30
-I-
topp
