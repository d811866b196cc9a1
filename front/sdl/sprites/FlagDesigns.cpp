// The flag designs of the nationalities the player database uses.
#include "front/sdl/sprites/FlagDesigns.h"

#include <string>
#include <unordered_map>

namespace front {

namespace {

// Holds the drawing commands of the known flags as text and answers two questions about them:
// which names have a design, and what the design of one name is. A single table, built on first
// use and never changed afterwards, serves both lookups, so they cannot disagree. Nothing here
// reads the commands: the text goes out as it is stored, and a mistake in it shows up only when
// FlagDrawer runs it, one command after another. paintFlag asks for the design by the sprite's
// name, and an empty answer sends it to the pattern made from that name.
const std::unordered_map<std::string_view, std::string_view>& designs() {
  // Within a design the order is paint order, later commands covering earlier ones: Norway lays a
  // white cross .25 wide and then a blue one .125 wide on it, which leaves .0625 of white on
  // either side. A design split over several literals is joined with nothing in between, so a
  // piece must end in ";" or a space. Georgia breaks in the middle of a command, and without the
  // space after "0.320" that number would fuse with the colour behind it and leave the rect one
  // word short, which makes the whole design malformed.
  static const std::unordered_map<std::string_view, std::string_view> table = {
      {"England", "fill FFFFFF; cross .2 CE1124"},
      {"Germany", "h 000000 DD0000 FFCE00"},
      {"Spain", "h AA151B F1BF00*2 AA151B; rect .22 .38 .3 .62 AA151B"},
      {"France", "v 002395 FFFFFF ED2939"},
      {"Argentina", "h 74ACDF FFFFFF 74ACDF; disc .5 .5 .1 F6B40E"},
      {"Brazil", "fill 009C3B; diamond FEDF00; disc .5 .5 .22 002776; band .34 .42 .66 .56 .04 FFFFFF"},
      {"Japan", "fill FFFFFF; disc .5 .5 .3 BC002D"},
      {"Netherlands", "h AE1C28 FFFFFF 21468B"},
      {"Italy", "v 009246 FFFFFF CE2B37"},
      {"United States",
       "h B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234;"
       "rect 0 0 .4 .54 3C3B6E; stars 5 4 .05 .07 .35 .47 .045 FFFFFF"},
      {"Sweden", "fill 006AA7; nordic .2 FECC00"},
      {"China PR", "fill EE1C25; star .17 .25 .15 FFFF00; star .33 .1 .05 FFFF00; star .4 .2 .05 FFFF00;"
                   "star .4 .35 .05 FFFF00; star .33 .45 .05 FFFF00"},
      {"Norway", "fill BA0C2F; nordic .25 FFFFFF; nordic .125 00205B"},
      {"Mexico", "v 006847 FFFFFF CE1126; disc .5 .5 .13 8C5A2B; semi .5 .52 .1 5D8A3A"},
      {"Poland", "h FFFFFF DC143C"},
      {"Portugal", "v 046A38*2 DA291C*3; disc .4 .5 .18 FFE900; disc .4 .5 .12 DA291C; disc .4 .5 .08 FFFFFF"},
      {"Uruguay", "h FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF; rect 0 0 .38 .555 FFFFFF;"
                  "disc .19 .28 .13 FCD116"},
      {"Turkey", "fill E30A17; crescent .36 .5 .25 FFFFFF E30A17; star .56 .5 .1 FFFFFF"},
      {"Korea Republic", "fill FFFFFF; disc .5 .5 .25 CD2E3A; semi .5 .5 .25 0047A0;"
                         "band .12 .18 .24 .34 .06 000000; band .76 .66 .88 .82 .06 000000;"
                         "band .76 .34 .88 .18 .06 000000; band .12 .82 .24 .66 .06 000000"},
      {"Colombia", "h FCD116*2 003893 CE1126"},
      {"Republic of Ireland", "v 169B62 FFFFFF FF883E"},
      {"Romania", "v 002B7F FCD116 CE1126"},
      {"Austria", "h ED2939 FFFFFF ED2939"},
      {"Saudi Arabia", "fill 006C35; rect .22 .28 .78 .46 FFFFFF; rect .25 .31 .75 .43 006C35;"
                       "band .25 .62 .72 .62 .04 FFFFFF"},
      {"Denmark", "fill C8102E; nordic .14 FFFFFF"},
      {"Belgium", "v 000000 FDDA24 EF3340"},
      {"Scotland", "fill 005EB8; saltire .2 FFFFFF"},
      {"Ecuador", "h FFDD00*2 034EA2 ED1C24; disc .5 .5 .12 8C5A2B; disc .5 .48 .07 6CACE4"},
      {"Australia", "fill 00008B; union 0 0 .5 .5; star .25 .75 .12 FFFFFF; star .75 .25 .06 FFFFFF;"
                    "star .65 .5 .06 FFFFFF; star .85 .45 .06 FFFFFF; star .75 .8 .07 FFFFFF"},
      {"Paraguay", "h D52B1E FFFFFF 0038A8; ring .5 .5 .1 .025 0038A8"},
      {"Switzerland", "fill DA291C; rect .3 .4 .7 .6 FFFFFF; rect .4333 .2 .5667 .8 FFFFFF"},
      {"Venezuela", "h FFCC00 00247D CF142B; stars 8 1 .28 .5 .72 .5 .04 FFFFFF"},
      {"Chile", "h FFFFFF D52B1E; rect 0 0 .33 .5 0039A6; star .165 .25 .12 FFFFFF"},
      {"Peru", "v D91023 FFFFFF D91023"},
      {"Bolivia", "h D52B1E F9E300 007934"},
      {"Croatia", "h FF0000 FFFFFF 171796; checks .42 .26 .58 .66 5 5 FF0000 FFFFFF"},
      {"Serbia", "h C6363C 0C4076 FFFFFF; oval .34 .48 .1 .16 C6363C; ring .34 .48 .15 .02 F0C869"},
      {"Senegal", "v 00853F FDEF42 E31B23; star .5 .5 .12 00853F"},
      {"Nigeria", "v 008751 FFFFFF 008751"},
      {"Wales", "h FFFFFF 00B140; oval .5 .52 .26 .16 C8102E; tri .66 .44 .84 .3 .74 .5 C8102E;"
                "tri .3 .56 .16 .74 .4 .66 C8102E"},
      {"Ghana", "h CE1126 FCD116 006B3F; star .5 .5 .14 000000"},
      {"Czech Republic", "h FFFFFF D7141A; tri 0 0 .5 .5 0 1 11457E"},
      {"Ivory Coast", "v F77F00 FFFFFF 009E60"},
      {"Greece", "h 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF; rect 0 0 .37 .555 0D5EAF;"
                 "rect .148 0 .222 .555 FFFFFF; rect 0 .222 .37 .333 FFFFFF"},
      {"Morocco", "fill C1272D; star .5 .5 .24 006233"},
      {"Northern Ireland", "fill FFFFFF; cross .2 CE1124; star .5 .5 .14 FFFFFF; disc .5 .5 .06 CE1124"},
      {"Canada", "v D52B1E FFFFFF*2 D52B1E; star .5 .47 .25 D52B1E; rect .485 .6 .515 .78 D52B1E"},
      {"Cameroon", "v 007A5E CE1126 FCD116; star .5 .5 .1 FCD116"},
      {"Russia", "h FFFFFF 0039A6 D52B1E"},
      {"South Africa", "h E03C31 001489; rect 0 .36 1 .64 FFFFFF; rect 0 .42 1 .58 007749;"
                       "tri 0 -.1 .58 .5 0 1.1 FFFFFF; tri 0 0 .5 .5 0 1 007749; tri 0 .16 .36 .5 0 .84 FFB612;"
                       "tri 0 .24 .28 .5 0 .76 000000"},
      {"Slovakia", "h FFFFFF 0B4EA2 EE1C25; oval .34 .5 .12 .2 FFFFFF; oval .34 .5 .1 .18 EE1C25;"
                   "rect .325 .36 .355 .64 FFFFFF; rect .28 .42 .4 .46 FFFFFF; rect .27 .5 .41 .54 FFFFFF"},
      {"Bosnia Herzegovina", "fill 002395; tri .26 0 .76 0 .76 1 FECB00; stars 1 7 .2 .08 .2 .92 .045 FFFFFF"},
      {"Finland", "fill FFFFFF; nordic .22 003580"},
      {"Ukraine", "h 0057B7 FFD700"},
      {"DR Congo", "fill 007FFF; band 0 1 1 0 .32 F7D618; band 0 1 1 0 .22 CE1021; star .17 .24 .12 F7D618"},
      {"Iceland", "fill 02529C; nordic .25 FFFFFF; nordic .13 DC1E35"},
      {"Slovenia", "h FFFFFF 005DA4 ED1C24; oval .3 .36 .07 .1 005DA4"},
      {"Algeria", "v 006633 FFFFFF; crescent .5 .5 .24 D21034 FFFFFF; star .58 .5 .1 D21034"},
      {"Mali", "v 14B53A FCD116 CE1126"},
      {"Albania", "fill E41E20; oval .5 .5 .15 .25 000000; tri .3 .3 .5 .45 .35 .55 000000;"
                  "tri .7 .3 .5 .45 .65 .55 000000"},
      {"Kosovo", "fill 244AA5; oval .5 .58 .18 .16 D0A650; stars 6 1 .3 .2 .7 .2 .04 FFFFFF"},
      {"New Zealand", "fill 012169; union 0 0 .5 .5; star .75 .25 .07 C8102E; star .66 .5 .07 C8102E;"
                      "star .84 .44 .07 C8102E; star .75 .8 .08 C8102E"},
      {"Hungary", "h CD2A3E FFFFFF 436F4D"},
      {"Bulgaria", "h FFFFFF 00966E D62612"},
      {"Tunisia", "fill E70013; disc .5 .5 .25 FFFFFF; crescent .5 .5 .18 E70013 FFFFFF; star .55 .5 .09 E70013"},
      {"Guinea", "v CE1126 FCD116 009460"},
      {"Montenegro", "fill D4AF37; rect .04 .06 .96 .94 C40308; oval .5 .5 .14 .2 D4AF37"},
      {"Egypt", "h CE1126 FFFFFF 000000; oval .5 .5 .07 .1 C09300"},
      {"Costa Rica", "h 002B7F FFFFFF CE1126*2 FFFFFF 002B7F"},
      {"North Macedonia",
       "fill D20000; band 0 0 1 1 .12 FFE600; band 0 1 1 0 .12 FFE600; band .5 0 .5 1 .12 FFE600;"
       "band 0 .5 1 .5 .12 FFE600; disc .5 .5 .2 D20000; disc .5 .5 .16 FFE600"},
      {"Jamaica", "fill 000000; tri 0 0 1 0 .5 .5 009B3A; tri 0 1 1 1 .5 .5 009B3A; saltire .15 FED100"},
      {"Gambia", "h CE1126*6 FFFFFF 0C1C8C*4 FFFFFF 3A7728*6"},
      {"Cape Verde",
       "fill 003893; rect 0 .5 1 .667 FFFFFF; rect 0 .556 1 .611 CF2027; ring .38 .58 .2 .035 F7D116"},
      {"India", "h FF9933 FFFFFF 138808; ring .5 .5 .12 .02 000080; disc .5 .5 .03 000080"},
      {"Georgia",
       "fill FFFFFF; cross .2 FF0000;"
       "rect 0.170 0.120 0.210 0.320 FF0000; rect 0.123 0.190 0.257 0.250 FF0000; rect 0.790 0.120 0.830 0.320 "
       "FF0000; rect 0.743 0.190 0.877 0.250 FF0000; rect 0.170 0.680 0.210 0.880 FF0000; rect 0.123 0.750 0.257 "
       "0.810 FF0000; rect 0.790 0.680 0.830 0.880 FF0000; rect 0.743 0.750 0.877 0.810 FF0000"},
      {"United Arab Emirates", "h 00732F FFFFFF 000000; rect 0 0 .25 1 FF0000"},
      {"Israel", "fill FFFFFF; rect 0 .1 1 .22 0038B8; rect 0 .78 1 .9 0038B8; ring .5 .5 .14 .03 0038B8"},
      {"Burkina Faso", "h EF2B2D 009E49; star .5 .5 .13 FCD116"},
      {"Gabon", "h 009E60 FCD116 3A75C4"},
      {"Angola", "h CC092F 000000; ring .5 .5 .14 .04 FFCB00; star .55 .42 .06 FFCB00"},
      {"Honduras",
       "h 0073CF FFFFFF 0073CF; star .5 .5 .06 0073CF; star .38 .43 .05 0073CF; star .62 .57 .05 0073CF"},
      {"Congo", "fill FBDE4A; tri 0 0 .7 0 0 1 009543; tri 1 1 .3 1 1 0 DC241F"},
      {"Iran", "h 239F40 FFFFFF DA0000; disc .5 .5 .09 DA0000"},
      {"Guinea Bissau", "h FCD116 009E49; rect 0 0 .33 1 CE1126; star .165 .5 .11 000000"},
      {"Togo", "h 006A4E FFCE00 006A4E FFCE00 006A4E; rect 0 0 .4 .6 D21034; star .2 .3 .16 FFFFFF"},
      {"Curacao", "fill 002B7F; rect 0 .625 1 .75 F9E814; star .12 .17 .07 FFFFFF; star .24 .3 .09 FFFFFF"},
      {"Moldova", "v 0046AE FFD200 CC092F; oval .5 .5 .08 .14 8C5A2B"},
      {"Comoros", "h FFC61E FFFFFF CE1126 3A75C4; tri 0 0 .45 .5 0 1 3D8E33; crescent .14 .5 .14 FFFFFF 3D8E33"},
      {"Zambia", "fill 198A00; rect .7 .4 .8 1 DE2010; rect .8 .4 .9 1 000000; rect .9 .4 1 1 EF7D00;"
                 "oval .85 .2 .1 .06 EF7D00"},
      {"Panama", "fill FFFFFF; rect .5 0 1 .5 D21034; rect 0 .5 .5 1 005293; star .25 .25 .1 005293;"
                 "star .75 .75 .1 D21034"},
      {"Zimbabwe", "h 319208 FFD200 D40000 000000 D40000 FFD200 319208; tri 0 0 .45 .5 0 1 FFFFFF;"
                   "star .15 .5 .1 D40000"},
      {"Benin", "h FCD116 E8112D; rect 0 0 .4 1 008751"},
      {"Luxembourg", "h ED2939 FFFFFF 00A1DE"},
      {"Kenya", "h 000000*6 FFFFFF BB0000*6 FFFFFF 006600*6; oval .5 .5 .12 .3 BB0000; oval .5 .5 .05 .3 000000"},
      {"Lithuania", "h FDB913 006A44 C1272D"},
      {"Haiti", "h 00209F D21034; rect .38 .34 .62 .66 FFFFFF; semi .5 .55 .08 007A3D"},
      {"Guyana", "fill 009E49; tri 0 -.03 1 .5 0 1.03 FFFFFF; tri 0 0 .94 .5 0 1 FCD116;"
                 "tri 0 -.02 .5 .5 0 1.02 000000; tri 0 0 .46 .5 0 1 CE1126"},
      {"Madagascar", "h FC3D32 007E3A; rect 0 0 .33 1 FFFFFF"},
      {"Sierra Leone", "h 1EB53A FFFFFF 0072C6"},
      {"Uganda", "h 000000 FCDC04 D90000 000000 FCDC04 D90000; disc .5 .5 .19 FFFFFF; oval .5 .5 .05 .1 000000"},
      {"Cyprus", "fill FFFFFF; oval .5 .45 .25 .14 D57800; band .38 .72 .62 .72 .04 4E5B31"},
      {"Uzbekistan", "h 0099B5 FFFFFF 1EB53A; rect 0 .32 1 .34 CE1126; rect 0 .66 1 .68 CE1126;"
                     "crescent .12 .17 .11 FFFFFF 0099B5; stars 3 2 .25 .1 .4 .24 .03 FFFFFF"},
      {"Burundi",
       "fill 1EB53A; tri 0 0 1 0 .5 .5 CE1126; tri 0 1 1 1 .5 .5 CE1126; saltire .12 FFFFFF;"
       "disc .5 .5 .22 FFFFFF; star .5 .42 .05 CE1126; star .43 .55 .05 CE1126; star .57 .55 .05 CE1126"},
      {"Latvia", "h 9E3039*2 FFFFFF 9E3039*2"},
      {"Mauritania", "fill 00A95C; rect 0 0 1 .15 D01C1F; rect 0 .85 1 1 D01C1F; semi .5 .45 .22 FFD700;"
                     "semi .5 .4 .2 00A95C; star .5 .38 .08 FFD700"},
      {"Equatorial Guinea", "h 3E9A00 FFFFFF E32118; tri 0 0 .3 .5 0 1 0073CE"},
      {"Trinidad & Tobago", "fill CE1126; band 0 0 1 1 .36 FFFFFF; band 0 0 1 1 .26 000000"},
      {"Kazakhstan", "fill 00AFCA; disc .5 .45 .16 FEC50C; semi .5 .6 .12 FEC50C; rect .04 0 .08 1 FEC50C"},
      {"Azerbaijan", "h 00B5E2 EF3340 509E2F; crescent .48 .5 .12 FFFFFF EF3340; star .56 .5 .05 FFFFFF"},
      {"Cuba", "h 002A8F FFFFFF 002A8F FFFFFF 002A8F; tri 0 0 .45 .5 0 1 CF142B; star .15 .5 .11 FFFFFF"},
      {"Mozambique",
       "h 009A44*5 FFFFFF 000000*5 FFFFFF FCE100*5; tri 0 0 .45 .5 0 1 D21034; star .15 .5 .11 FCE100"},
      {"Estonia", "h 0072CE 000000 FFFFFF"},
      {"Faroe Islands", "fill FFFFFF; nordic .25 0065BD; nordic .12 ED2939"},
      {"Liechtenstein", "h 002B7F CE1126; disc .25 .25 .1 FFD83D"},
      {"Armenia", "h D90012 0033A0 F2A800"},
      {"Central African Republic",
       "h 003082 FFFFFF 289728 FFCE00; rect .42 0 .58 1 D21034; star .18 .13 .09 FFCE00"},
      {"Dominican Republic",
       "fill FFFFFF; rect 0 0 .44 .42 002D62; rect .56 0 1 .42 CE1126; rect 0 .58 .44 1 CE1126;"
       "rect .56 .58 1 1 002D62; disc .5 .5 .07 3D8E33"},
      {"Syria", "h CE1126 FFFFFF 000000; star .35 .5 .09 007A3D; star .65 .5 .09 007A3D"},
      {"Iraq", "h CE1126 FFFFFF 000000; rect .3 .44 .7 .56 007A3D"},
      {"Liberia", "h BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30;"
                  "rect 0 0 .4 .455 002868; star .2 .23 .14 FFFFFF"},
      {"Libya", "h E70013 000000*2 239E46; crescent .48 .5 .13 FFFFFF 000000; star .56 .5 .05 FFFFFF"},
      {"Thailand", "h A51931 F4F5F8 2D2A4A*2 F4F5F8 A51931"},
      {"Antigua & Barbuda", "fill CE1126; tri 0 0 1 0 .5 1 000000; rect .2 .42 .8 .66 0072C6;"
                            "tri .3 .66 .7 .66 .5 1 FFFFFF; rect 0 -.1 1 0 FFFFFF; star .5 .3 .14 FCD116"},
      {"El Salvador", "h 0F47AF FFFFFF 0F47AF; ring .5 .5 .09 .02 FFD700"},
      {"Sudan", "h D21034 FFFFFF 000000; tri 0 0 .4 .5 0 1 007229"},
      {"Grenada", "fill CE1126; rect .08 .12 .92 .88 007A5E; tri .08 .12 .92 .12 .5 .5 FCD116;"
                  "tri .08 .88 .92 .88 .5 .5 FCD116; disc .5 .5 .1 CE1126"},
      {"Niger", "h E05206 FFFFFF 0DB02B; disc .5 .5 .11 E05206"},
      {"Philippines", "h 0038A8 CE1126; tri 0 0 .45 .5 0 1 FFFFFF; disc .15 .5 .08 FCD116"},
      {"Namibia", "fill 009543; tri 0 0 1 0 0 1 003580; band 0 1 1 0 .3 FFFFFF; band 0 1 1 0 .22 D21034;"
                  "disc .18 .22 .09 FFCE00"},
      {"Montserrat", "fill 00247D; union 0 0 .5 .5; oval .75 .5 .13 .2 4FA3D1"},
      {"Belarus", "h C8313E*2 4AA657; rect 0 0 .11 1 FFFFFF; rect .03 0 .08 1 C8313E"},
      {"Lebanon", "h ED1C24 FFFFFF*2 ED1C24; tri .5 .28 .66 .66 .34 .66 00A651"},
      {"Saint Kitts and Nevis", "fill 009E49; tri 1 0 1 1 0 1 CE1126; band 0 1 1 0 .34 FCD116;"
                                "band 0 1 1 0 .24 000000; star .36 .6 .08 FFFFFF; star .64 .4 .08 FFFFFF"},
      {"Eritrea", "h 12AD2B 4189DD; tri 0 0 1 .5 0 1 EA0437; ring .22 .5 .12 .03 FFC726"},
      {"Chinese Taipei", "fill FFFFFF; disc .5 .45 .22 0033A0; star .5 .45 .14 FFFFFF; rect .3 .74 .7 .8 CE1126"},
      {"Afghanistan", "v 000000 D32011 007A36; ring .5 .5 .14 .03 FFFFFF"},
      {"Palestine", "h 000000 FFFFFF 009736; tri 0 0 .42 .5 0 1 EE2A35"},
      {"Jordan", "h 000000 FFFFFF 007A3D; tri 0 0 .5 .5 0 1 CE1126; star .16 .5 .06 FFFFFF"},
      {"Ethiopia", "h 078930 FCDD09 DA121A; disc .5 .5 .2 0F47AF; star .5 .5 .13 FCDD09"},
      {"Belize", "fill 003F87; rect 0 0 1 .1 CE1126; rect 0 .9 1 1 CE1126; disc .5 .5 .27 FFFFFF;"
                 "ring .5 .5 .22 .03 3D8E33"},
      {"South Sudan",
       "h 000000*6 FFFFFF DA121A*6 FFFFFF 078930*6; tri 0 0 .42 .5 0 1 0F47AF; star .13 .5 .08 FCDD09"},
      {"Hong Kong", "fill DE2910; star .5 .5 .28 FFFFFF; disc .5 .5 .06 DE2910"},
      {"Tanzania", "fill 1EB53A; tri 1 0 1 1 0 1 00A3DD; band 0 1 1 0 .34 FCD116; band 0 1 1 0 .24 000000"},
      {"Malta", "v FFFFFF CF142B; rect .06 .06 .18 .2 A0A0A0"},
      {"Andorra", "v 10069F FEDF00 D0103A; oval .5 .5 .08 .12 C7B37F"},
      {"Puerto Rico", "h ED0000 FFFFFF ED0000 FFFFFF ED0000; tri 0 0 .5 .5 0 1 0050F0; star .16 .5 .1 FFFFFF"},
      {"Indonesia", "h FF0000 FFFFFF"},
      {"Malaysia",
       "h CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF;"
       "rect 0 0 .5 .57 010066; crescent .2 .28 .18 FFCC00 010066; star .34 .28 .1 FFCC00"},
      {"Korea DPR",
       "h 024FA2 FFFFFF*0.2 ED1C27*3 FFFFFF*0.2 024FA2; disc .36 .5 .18 FFFFFF; star .36 .5 .16 ED1C27"},
      {"Rwanda", "h 00A1DE*2 FAD201 20603D; disc .85 .22 .09 E5BE01"},
      {"Malawi", "h 000000 CE1126 339E35; semi .5 .33 .14 CE1126"},
      {"Chad", "v 002664 FECB00 C60C30"},
      {"Nicaragua", "h 0067C6 FFFFFF 0067C6; ring .5 .5 .09 .02 C9A900"},
      {"Barbados", "v 00267F FFC726 00267F; tri .43 .3 .57 .3 .5 .7 000000"},
      {"Saint Lucia", "fill 66CCFF; tri .5 .1 .78 .9 .22 .9 FFFFFF; tri .5 .2 .72 .9 .28 .9 000000;"
                      "tri .5 .5 .78 .9 .22 .9 FCD116"},
      {"Bermuda", "fill CF142B; union 0 0 .5 .5; oval .75 .5 .12 .18 FFFFFF"},
      {"Aruba", "fill 418FDE; rect 0 .66 1 .72 FBE122; rect 0 .78 1 .84 FBE122; star .15 .22 .1 EF3340"},
      {"Guam", "fill C62139; rect .04 .06 .96 .94 00297B; oval .5 .5 .16 .26 7BA4D9"},
      {"Papua New Guinea", "fill CE1126; tri 0 0 0 1 1 1 000000; stars 2 2 .15 .55 .35 .85 .04 FFFFFF;"
                           "oval .7 .3 .1 .08 FCD116"},
      {"Macau", "fill 00785E; semi .5 .62 .18 FFFFFF; star .5 .3 .07 FCD116; stars 4 1 .3 .42 .7 .42 .035 FCD116"},
      {"New Caledonia", "h 0035AD E00000 00A651; disc .4 .5 .3 FFDD00"},
      {"São Tomé & Príncipe", "h 12AD2B FFCE00*1.5 12AD2B; tri 0 0 .28 .5 0 1 D21034; star .48 .5 .09 000000;"
                              "star .72 .5 .09 000000"},
  };
  // The numbers within an entry depend on one another, so change them together. Greece has nine
  // equal stripes and its corner box ends at 5/9 = .555; Liberia has eleven and ends at 5/11 =
  // .455; the thirteen stripes of the United States put the edge at 7/13, about .54. Since x
  // counts in widths and y in heights, equal sides also depend on the flag's proportions: the arms
  // of the Swiss cross are .1334 of the width and .2 of the height, which match on a flag one and
  // a half times as wide as it is high.
  return table;
}

}  // namespace

// Walks the whole table and collects its keys. The order is whatever the hash map yields and may
// change when an entry is added or another standard library is used, so a caller that needs a
// stable list must sort it. No name appears twice, because the map keeps one entry for each key.
// That also means a nationality entered twice in the table gives no error: one of the two designs
// is dropped silently, and the language does not say which one stays.
std::vector<std::string_view> flagDesignNames() {
  // The vector belongs to the caller, who may sort or trim it without touching the table. Its
  // elements are only views, but they point at string literals, which last as long as the program,
  // so the list can be kept for any length of time.
  std::vector<std::string_view> names;
  // Copies a pointer and a length, not the text. The binding has to name both halves of the entry
  // although only the key is wanted here. Passing each collected name to flagDesign and the result
  // to drawFlagDesign runs through the complete table, and a false return then points at the
  // malformed entry, which is a quick check after editing designs.
  for (const auto& [name, design] : designs()) names.push_back(name);
  // Returning the local by its name lets the compiler build it in place or move it, so the list is
  // not copied on the way out.
  return names;
}

// The match is exact, with no change of case, no trimming and no aliases, so the name must be
// spelled as in the table: "Korea Republic", "China PR", or "Guinea Bissau" without a hyphen.
// Accented names such as "São Tomé & Príncipe" are compared byte by byte, so the caller's text
// must have the same encoding and the same form of accented letters as this source. The result
// does not depend on the argument's memory; it points into the table's own literal and stays valid
// after the argument is gone.
std::string_view flagDesign(std::string_view nationality) {
  // string_view hashes and compares characters, not addresses, so a view of a std::string such as
  // sprite.name finds a key that was stored as a literal, and no temporary string is built for the
  // search. find is used because the table is const: operator[] would not compile on it, and on a
  // map that could change it would add an empty entry for each unknown name.
  auto it = designs().find(nationality);
  // Calling designs() again for end() works because it returns a reference to the same static map;
  // with a map returned by value the two iterators would belong to different objects and could not
  // be compared. The empty view is the sign for "no design", so an entry must never have an empty
  // text, or it would count as unknown. Callers must test for empty before drawing, since
  // FlagDrawer takes an empty text as a design without commands and reports success with nothing
  // painted.
  return it == designs().end() ? std::string_view{} : it->second;
}

}  // namespace front
