// The twelve signs: names, glyphs, elements, picture sizes and the stars of their constellations.
//
// Star positions are J2000 right ascension and declination of the figure's main stars, visual
// magnitudes rounded to two places. The stick figures follow the usual sky-chart figures, drawn so
// that the animal or object shows: the lines that carry the shape first, the fainter ones after.
#include "picgen.h"

namespace picgen {
namespace {

// Converts a sexagesimal right ascension to decimal hours, the unit of Star::raHours, not degrees.
// For example, ra(2, 7, 10.4) = 2 + 7/60 + 10.4/3600 ≈ 2.1196 hours, which is Hamal's value. The
// 60.0 and 3600.0 force floating division; with a plain 60, any minutes below 60 would truncate to
// 0.
constexpr double ra(int hours, int minutes, double seconds)
{
    // The parts are taken as given and none is range-checked, so ra(1, 75, 0) quietly equals 2.25
    // hours, the same as ra(2, 15, 0).
    return hours + minutes / 60.0 + seconds / 3600.0;
}
// Gives decimal degrees for a northern declination. For example, north(23, 27, 45) = 23 + 0.45 +
// 0.0125 = 23.4625. The minutes and seconds are always added, so all three parts are written as
// magnitudes and the sign comes from choosing north() or south().
constexpr double north(int degrees, int minutes, double seconds)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}
// Negates the whole sum rather than taking negative degrees, which keeps two cases right.
// north(-11, 9, 41) would give -11 + 0.1614 = -10.839 instead of -11.161. And a star just below
// the equator, such as Heze at south(0, 35, 45) = -0.5958, has zero degrees, which cannot carry a
// minus sign.
constexpr double south(int degrees, int minutes, double seconds)
{
    return -north(degrees, minutes, seconds);
}

// Each constellation is built by aggregate initialisation in member order: stars, then
// stick-figure lines, then clusters; faintLines, bends, arcs, arrowHeads and fineStars keep their
// empty defaults when left out. Lines name their stars by the very strings in the star list, so
// renaming a star means renaming it in its lines too. Here the three lines make one open chain,
// Mesarthim-Sheratan-Hamal-41 Ari.
Constellation aries()
{
    // The hook everyone knows: Mesarthim, Sheratan and Hamal, the ram's head and horns, with 41 Arietis
    // further east joined to Hamal. The rest of Aries is faint and makes no figure of its own.
    return {
        {
            {"Hamal", ra(2, 7, 10.4), north(23, 27, 45), 2.00},
            {"Sheratan", ra(1, 54, 38.4), north(20, 48, 29), 2.64},
            {"Mesarthim", ra(1, 53, 31.8), north(19, 17, 37), 3.86},
            {"41 Ari", ra(2, 49, 59.0), north(27, 15, 38), 3.61},
        },
        {
            {"Mesarthim", "Sheratan"},
            {"Sheratan", "Hamal"},
            {"Hamal", "41 Ari"},
        },
        {},
    };
}

// Seventeen stars, of which the six Pleiades from Alcyone to Taygeta appear in no line; the
// cluster entry puts a 1.0-degree haze at 3h47m, +24°07', beside Alcyone. The lines form a tree
// from gamma Tau. One horn runs through delta1 and Ain to Elnath, the other through theta2 and
// Aldebaran to zeta Tau, and the head and forelegs branch from lambda Tau.
Constellation taurus()
{
    return {
        {
            {"Aldebaran", ra(4, 35, 55.2), north(16, 30, 33), 0.85},
            {"Elnath", ra(5, 26, 17.5), north(28, 36, 27), 1.65},
            {"zeta Tau", ra(5, 37, 38.7), north(21, 8, 33), 3.00},
            {"theta2 Tau", ra(4, 28, 39.7), north(15, 52, 15), 3.40},
            {"gamma Tau", ra(4, 19, 47.6), north(15, 37, 39), 3.65},
            {"delta1 Tau", ra(4, 22, 56.1), north(17, 32, 33), 3.76},
            {"Ain", ra(4, 28, 37.0), north(19, 10, 50), 3.53},
            {"lambda Tau", ra(4, 0, 40.8), north(12, 29, 25), 3.47},
            {"nu Tau", ra(4, 3, 9.4), north(5, 59, 21), 3.91},
            {"xi Tau", ra(3, 27, 10.2), north(9, 43, 58), 3.74},
            {"omicron Tau", ra(3, 24, 48.8), north(9, 1, 44), 3.60},
            // The Pleiades, drawn as stars without lines.
            {"Alcyone", ra(3, 47, 29.1), north(24, 6, 18), 2.87},
            {"Atlas", ra(3, 49, 9.7), north(24, 3, 12), 3.62},
            {"Electra", ra(3, 44, 52.5), north(24, 6, 48), 3.70},
            {"Maia", ra(3, 45, 49.6), north(24, 22, 4), 3.87},
            {"Merope", ra(3, 46, 19.6), north(23, 56, 54), 4.18},
            {"Taygeta", ra(3, 45, 12.5), north(24, 28, 2), 4.30},
        },
        {
            {"gamma Tau", "delta1 Tau"},
            {"delta1 Tau", "Ain"},
            {"Ain", "Elnath"},
            {"gamma Tau", "theta2 Tau"},
            {"theta2 Tau", "Aldebaran"},
            {"Aldebaran", "zeta Tau"},
            {"gamma Tau", "lambda Tau"},
            {"lambda Tau", "nu Tau"},
            {"lambda Tau", "xi Tau"},
            {"xi Tau", "omicron Tau"},
        },
        {{ra(3, 47, 0.0), north(24, 7, 0), 1.0}}, // haze around the Pleiades
    };
}

// Sixteen stars and fifteen lines, one fewer than the stars, so the figure is a tree with no loop,
// joined where tau Gem meets iota Gem. Castor's twin branches west from tau Gem to Propus and nu
// Gem. Pollux's twin runs through iota and upsilon, and Wasat carries it down to Alhena and
// Alzirr.
Constellation gemini()
{
    return {
        {
            {"Castor", ra(7, 34, 36.0), north(31, 53, 18), 1.58},
            {"Pollux", ra(7, 45, 18.9), north(28, 1, 34), 1.14},
            {"Alhena", ra(6, 37, 42.7), north(16, 23, 57), 1.93},
            {"Tejat", ra(6, 22, 57.6), north(22, 30, 49), 2.87},
            {"Mebsuta", ra(6, 43, 55.9), north(25, 7, 52), 2.98},
            {"Propus", ra(6, 14, 52.7), north(22, 30, 24), 3.31},
            {"Wasat", ra(7, 20, 7.4), north(21, 58, 56), 3.53},
            {"Mekbuda", ra(7, 4, 6.5), north(20, 34, 13), 3.90},
            {"Alzirr", ra(6, 45, 17.4), north(12, 53, 44), 3.35},
            {"kappa Gem", ra(7, 44, 26.8), north(24, 23, 53), 3.57},
            {"lambda Gem", ra(7, 18, 5.6), north(16, 32, 25), 3.58},
            {"tau Gem", ra(7, 11, 8.4), north(30, 14, 43), 4.41},
            {"iota Gem", ra(7, 25, 43.6), north(27, 47, 53), 3.79},
            {"upsilon Gem", ra(7, 35, 55.3), north(26, 53, 45), 4.06},
            {"theta Gem", ra(6, 52, 47.3), north(33, 57, 40), 3.60},
            {"nu Gem", ra(6, 28, 57.8), north(20, 12, 44), 4.15},
        },
        {
            {"Castor", "tau Gem"},
            {"tau Gem", "theta Gem"},
            {"tau Gem", "Mebsuta"},
            {"Mebsuta", "nu Gem"},
            {"Mebsuta", "Tejat"},
            {"Tejat", "Propus"},
            {"tau Gem", "iota Gem"},
            {"iota Gem", "upsilon Gem"},
            {"upsilon Gem", "Pollux"},
            {"Pollux", "kappa Gem"},
            {"upsilon Gem", "Wasat"},
            {"Wasat", "Mekbuda"},
            {"Mekbuda", "Alhena"},
            {"Wasat", "lambda Gem"},
            {"lambda Gem", "Alzirr"},
        },
        {},
    };
}

// Five stars, all between magnitudes 3.52 and 4.66, in a figure forking at Asellus Australis. The
// 0.9-degree cluster sits at 8h40m24s, +19°40', between the two Aselli at about +18.2° and +21.5°,
// so the patch falls inside the fork.
Constellation cancer()
{
    return {
        {
            {"Tarf", ra(8, 16, 30.9), north(9, 11, 8), 3.52},
            {"Asellus Australis", ra(8, 44, 41.1), north(18, 9, 15), 3.94},
            {"iota Cnc", ra(8, 46, 41.8), north(28, 45, 36), 4.02},
            {"Acubens", ra(8, 58, 29.2), north(11, 51, 28), 4.25},
            {"Asellus Borealis", ra(8, 43, 17.1), north(21, 28, 7), 4.66},
        },
        {
            {"Tarf", "Asellus Australis"},
            {"Asellus Australis", "Acubens"},
            {"Asellus Australis", "Asellus Borealis"},
            {"Asellus Borealis", "iota Cnc"},
        },
        {{ra(8, 40, 24.0), north(19, 40, 0), 0.9}}, // the Beehive (Praesepe)
    };
}

// Here the fourth brace is faintLines, after an empty cluster list that must stay to keep the
// positions. The main lines close one loop, Regulus-eta-Algieba-Zosma-Chertan-Regulus. The faint
// ones add Alterf at the muzzle, Subra below Regulus, the hind leg through iota and sigma Leo, and
// a Denebola-Chertan side that closes a triangle with Zosma.
Constellation leo()
{
    // The lion walking west: the Sickle is his head and mane, Regulus his heart, Denebola the tail;
    // the muzzle and the legs are fainter.
    return {
        {
            {"Regulus", ra(10, 8, 22.3), north(11, 58, 2), 1.35},
            {"Denebola", ra(11, 49, 3.6), north(14, 34, 19), 2.13},
            {"Algieba", ra(10, 19, 58.4), north(19, 50, 29), 2.08},
            {"Zosma", ra(11, 14, 6.5), north(20, 31, 25), 2.56},
            {"Ras Elased Australis", ra(9, 45, 51.1), north(23, 46, 27), 2.98},
            {"Chertan", ra(11, 14, 14.4), north(15, 25, 46), 3.33},
            {"eta Leo", ra(10, 7, 19.9), north(16, 45, 45), 3.48},
            {"Adhafera", ra(10, 16, 41.4), north(23, 25, 2), 3.44},
            {"Rasalas", ra(9, 52, 45.8), north(26, 0, 25), 3.88},
            {"Alterf", ra(9, 31, 43.2), north(22, 58, 5), 4.32},
            {"Subra", ra(9, 41, 9.0), north(9, 53, 32), 3.52},
            {"iota Leo", ra(11, 23, 55.5), north(10, 31, 45), 3.94},
            {"sigma Leo", ra(11, 21, 8.2), north(6, 1, 46), 4.05},
        },
        {
            // the Sickle
            {"Regulus", "eta Leo"},
            {"eta Leo", "Algieba"},
            {"Algieba", "Adhafera"},
            {"Adhafera", "Rasalas"},
            {"Rasalas", "Ras Elased Australis"},
            // back, tail and belly
            {"Algieba", "Zosma"},
            {"Zosma", "Denebola"},
            {"Zosma", "Chertan"},
            {"Chertan", "Regulus"},
        },
        {},
        {
            {"Ras Elased Australis", "Alterf"},
            {"Regulus", "Subra"},
            {"Chertan", "iota Leo"},
            {"iota Leo", "sigma Leo"},
            {"Denebola", "Chertan"},
        },
    };
}

// Thirteen stars and thirteen lines, so the figure holds exactly one loop:
// Porrima-theta-Spica-Heze-Minelauva-Porrima. nu Vir, Zavijava and Zaniah lead in from the west at
// about 11.8 to 12.3 hours, Vindemiatrix hangs off Minelauva, and Spica and Heze each start a
// branch east towards 14 hours.
Constellation virgo()
{
    return {
        {
            {"Spica", ra(13, 25, 11.6), south(11, 9, 41), 0.97},
            {"Porrima", ra(12, 41, 39.6), south(1, 26, 58), 2.74},
            {"Vindemiatrix", ra(13, 2, 10.6), north(10, 57, 33), 2.83},
            {"Heze", ra(13, 34, 41.6), south(0, 35, 45), 3.37},
            {"Minelauva", ra(12, 55, 36.2), north(3, 23, 51), 3.38},
            {"Zavijava", ra(11, 50, 41.7), north(1, 45, 53), 3.61},
            {"109 Vir", ra(14, 46, 15.0), north(1, 53, 34), 3.72},
            {"mu Vir", ra(14, 43, 3.6), south(5, 39, 30), 3.88},
            {"Zaniah", ra(12, 19, 54.4), south(0, 40, 0), 3.89},
            {"iota Vir", ra(14, 16, 0.9), south(6, 0, 2), 4.08},
            {"tau Vir", ra(14, 1, 38.8), north(1, 32, 40), 4.26},
            {"theta Vir", ra(13, 9, 56.9), south(5, 32, 20), 4.38},
            {"nu Vir", ra(11, 45, 51.6), north(6, 31, 46), 4.04},
        },
        {
            {"nu Vir", "Zavijava"},
            {"Zavijava", "Zaniah"},
            {"Zaniah", "Porrima"},
            {"Porrima", "Minelauva"},
            {"Minelauva", "Vindemiatrix"},
            {"Porrima", "theta Vir"},
            {"theta Vir", "Spica"},
            {"Minelauva", "Heze"},
            {"Heze", "Spica"},
            {"Heze", "tau Vir"},
            {"tau Vir", "109 Vir"},
            {"Spica", "iota Vir"},
            {"iota Vir", "mu Vir"},
        },
        {},
    };
}

// Six stars and six lines: a closed triangle of Zubenelgenubi, Zubeneschamali and Zubenelhakrabi,
// with Brachium hanging from Zubenelgenubi and a tail from Zubenelhakrabi through upsilon to tau
// Lib. Every star is south of the equator, so all are written with south().
Constellation libra()
{
    return {
        {
            {"Zubeneschamali", ra(15, 17, 0.4), south(9, 22, 58), 2.61},
            {"Zubenelgenubi", ra(14, 50, 52.7), south(16, 2, 30), 2.75},
            {"Brachium", ra(15, 4, 4.2), south(25, 16, 55), 3.29},
            {"Zubenelhakrabi", ra(15, 35, 31.6), south(14, 47, 22), 3.91},
            {"upsilon Lib", ra(15, 37, 1.4), south(28, 8, 6), 3.58},
            {"tau Lib", ra(15, 38, 39.4), south(29, 46, 40), 3.66},
        },
        {
            {"Zubenelgenubi", "Zubeneschamali"},
            {"Zubeneschamali", "Zubenelhakrabi"},
            {"Zubenelhakrabi", "Zubenelgenubi"},
            {"Zubenelgenubi", "Brachium"},
            {"Zubenelhakrabi", "upsilon Lib"},
            {"upsilon Lib", "tau Lib"},
        },
        {},
    };
}

// Sixteen stars and fifteen lines, again a tree. The head forks at Dschubba into Acrab and the
// Fang-rho Sco pair. From Dschubba one unbranched chain runs through Alniyat, Antares and the curl
// of the tail, from Larawag down to eta Sco at -43.2° and Sargas, and ends at the stinger pair
// Shaula and Lesath.
Constellation scorpio()
{
    return {
        {
            {"Antares", ra(16, 29, 24.5), south(26, 25, 55), 1.06},
            {"Shaula", ra(17, 33, 36.5), south(37, 6, 14), 1.62},
            {"Sargas", ra(17, 37, 19.1), south(42, 59, 52), 1.86},
            {"Dschubba", ra(16, 0, 20.0), south(22, 37, 18), 2.29},
            {"Larawag", ra(16, 50, 9.8), south(34, 17, 36), 2.29},
            {"kappa Sco", ra(17, 42, 29.3), south(39, 1, 48), 2.39},
            {"Acrab", ra(16, 5, 26.2), south(19, 48, 19), 2.62},
            {"Lesath", ra(17, 30, 45.8), south(37, 17, 45), 2.70},
            {"Paikauhale", ra(16, 35, 53.0), south(28, 12, 58), 2.82},
            {"Fang", ra(15, 58, 51.1), south(26, 6, 51), 2.89},
            {"Alniyat", ra(16, 21, 11.3), south(25, 35, 34), 2.90},
            {"iota1 Sco", ra(17, 47, 35.1), south(40, 7, 37), 2.99},
            {"Xamidimura", ra(16, 51, 52.2), south(38, 2, 51), 3.04},
            {"zeta2 Sco", ra(16, 54, 35.0), south(42, 21, 41), 3.62},
            {"eta Sco", ra(17, 12, 9.2), south(43, 14, 21), 3.33},
            {"rho Sco", ra(15, 56, 53.1), south(29, 12, 51), 3.87},
        },
        {
            {"Acrab", "Dschubba"},
            {"Dschubba", "Fang"},
            {"Fang", "rho Sco"},
            {"Dschubba", "Alniyat"},
            {"Alniyat", "Antares"},
            {"Antares", "Paikauhale"},
            {"Paikauhale", "Larawag"},
            {"Larawag", "Xamidimura"},
            {"Xamidimura", "zeta2 Sco"},
            {"zeta2 Sco", "eta Sco"},
            {"eta Sco", "Sargas"},
            {"Sargas", "iota1 Sco"},
            {"iota1 Sco", "kappa Sco"},
            {"kappa Sco", "Shaula"},
            {"Shaula", "Lesath"},
        },
        {},
    };
}

// Seven members are given here by position: stars, a one-line stick figure (the arrow), no
// clusters, eleven faint lines, no bends, one arc and one arrowhead; fineStars keeps its default.
// The arrow pair lists Kaus Media first, so it runs towards its point at Alnasl. The arc's three
// stars go north to south, at declinations -25.42°, -29.83° and -34.38°.
Constellation sagittarius()
{
    // Al-Qaws, the bow, drawn first: the bow bent through Kaus Borealis, Kaus Media and Kaus Australis,
    // and the arrow laid on it at Kaus Media, aimed west at the scorpion, straight to its point at
    // Alnasl (gamma). The arrow starts at the bow: carried back to phi it would bend at Kaus Media. The
    // rest is the Teapot most people find there, fainter: the lid (Kaus Borealis, phi, Kaus Media), the
    // body, the handle (Nunki, tau, Ascella) and the bottom of the spout (Kaus Australis to Alnasl), and
    // the archer's head above the handle (xi2, omicron and pi, that is Albaldah).
    return {
        {
            {"Kaus Australis", ra(18, 24, 10.3), south(34, 23, 5), 1.85},
            {"Nunki", ra(18, 55, 15.9), south(26, 17, 48), 2.05},
            {"Ascella", ra(19, 2, 36.7), south(29, 52, 49), 2.60},
            {"Kaus Media", ra(18, 20, 59.6), south(29, 49, 41), 2.70},
            {"Kaus Borealis", ra(18, 27, 58.2), south(25, 25, 18), 2.81},
            {"Alnasl", ra(18, 5, 48.5), south(30, 25, 27), 2.98},
            {"phi Sgr", ra(18, 45, 39.4), south(26, 59, 27), 3.17},
            {"tau Sgr", ra(19, 6, 56.4), south(27, 40, 13), 3.32},
            {"Albaldah", ra(19, 9, 45.8), south(21, 1, 25), 2.89},
            {"xi2 Sgr", ra(18, 57, 43.8), south(21, 6, 24), 3.51},
            {"omicron Sgr", ra(19, 4, 40.9), south(21, 44, 30), 3.77},
        },
        {
            // the arrow
            {"Kaus Media", "Alnasl"},
        },
        {},
        {
            // the lid
            {"Kaus Borealis", "phi Sgr"},
            {"phi Sgr", "Kaus Media"},
            // the handle, and the arm and head of the archer
            {"phi Sgr", "Nunki"},
            {"Nunki", "xi2 Sgr"},
            {"xi2 Sgr", "omicron Sgr"},
            {"omicron Sgr", "Albaldah"},
            {"Nunki", "tau Sgr"},
            {"tau Sgr", "Ascella"},
            {"Ascella", "phi Sgr"},
            // the bottom of the Teapot and of its spout
            {"Ascella", "Kaus Australis"},
            {"Kaus Australis", "Alnasl"},
        },
        {},
        {{"Kaus Borealis", "Kaus Media", "Kaus Australis"}}, // the bow
        {"Alnasl"},
    };
}

// Eleven stars and eleven lines: a closed loop of ten stars, Dabih-psi-omega-24-zeta-epsilon-Deneb
// Algedi-Nashira-iota-theta-Dabih, with Algedi as its one branch, off Dabih. Declinations run from
// -12.5° at Algedi to -26.9° at omega Cap.
Constellation capricorn()
{
    return {
        {
            {"Deneb Algedi", ra(21, 47, 2.4), south(16, 7, 38), 2.87},
            {"Dabih", ra(20, 21, 0.7), south(14, 46, 53), 3.08},
            {"Algedi", ra(20, 18, 3.3), south(12, 32, 41), 3.57},
            {"Nashira", ra(21, 40, 5.5), south(16, 39, 44), 3.67},
            {"zeta Cap", ra(21, 26, 40.0), south(22, 24, 41), 3.74},
            {"theta Cap", ra(21, 5, 56.8), south(17, 13, 58), 4.07},
            {"omega Cap", ra(20, 51, 49.3), south(26, 55, 9), 4.12},
            {"psi Cap", ra(20, 46, 5.7), south(25, 16, 15), 4.14},
            {"iota Cap", ra(21, 22, 14.8), south(16, 50, 5), 4.28},
            {"24 Cap", ra(21, 7, 7.7), south(25, 0, 21), 4.50},
            {"epsilon Cap", ra(21, 37, 4.8), south(19, 27, 58), 4.62},
        },
        {
            {"Algedi", "Dabih"},
            {"Dabih", "psi Cap"},
            {"psi Cap", "omega Cap"},
            {"omega Cap", "24 Cap"},
            {"24 Cap", "zeta Cap"},
            {"zeta Cap", "epsilon Cap"},
            {"epsilon Cap", "Deneb Algedi"},
            {"Deneb Algedi", "Nashira"},
            {"Nashira", "iota Cap"},
            {"iota Cap", "theta Cap"},
            {"theta Cap", "Dabih"},
        },
        {},
    };
}

// The five empty braces after the lines stand for clusters, faintLines, bends, arcs and
// arrowHeads, so the last list lands in fineStars. That list holds the four stars of the Water
// Jar, whose three lines fork at zeta Aqr. Aggregate members can only be reached by position, so
// dropping one brace would make these four stars arrowheads instead. zeta Aqr at -0.02° and Seat
// at +1.38° straddle the equator; Seat is the only northern star of the list.
Constellation aquarius()
{
    return {
        {
            {"Sadalsuud", ra(21, 31, 33.5), south(5, 34, 16), 2.87},
            {"Sadalmelik", ra(22, 5, 47.0), south(0, 19, 11), 2.94},
            {"Skat", ra(22, 54, 39.0), south(15, 49, 15), 3.27},
            {"zeta Aqr", ra(22, 28, 49.9), south(0, 1, 12), 3.65},
            {"Sadachbia", ra(22, 21, 39.4), south(1, 23, 14), 3.84},
            {"eta Aqr", ra(22, 35, 21.4), south(0, 7, 3), 4.04},
            {"Seat", ra(22, 25, 16.6), north(1, 22, 39), 4.66},
            {"lambda Aqr", ra(22, 52, 36.9), south(7, 34, 47), 3.74},
            {"Albali", ra(20, 47, 40.6), south(9, 29, 45), 3.77},
            {"Ancha", ra(22, 16, 50.0), south(7, 47, 0), 4.16},
            {"iota Aqr", ra(22, 6, 26.2), south(13, 52, 11), 4.27},
            {"tau2 Aqr", ra(22, 49, 35.5), south(13, 35, 33), 4.01},
            {"phi Aqr", ra(23, 14, 19.4), south(6, 2, 56), 4.22},
            {"psi1 Aqr", ra(23, 15, 53.5), south(9, 5, 16), 4.21},
            {"88 Aqr", ra(23, 9, 26.8), south(21, 10, 21), 3.66},
            {"98 Aqr", ra(23, 22, 58.2), south(20, 6, 2), 3.97},
        },
        {
            {"Albali", "Sadalsuud"},
            {"Sadalsuud", "Sadalmelik"},
            {"Sadalmelik", "Sadachbia"},
            // the Water Jar, a small Y forking at zeta
            {"Sadachbia", "zeta Aqr"},
            {"zeta Aqr", "eta Aqr"},
            {"zeta Aqr", "Seat"},
            // the stream
            {"Sadalmelik", "Ancha"},
            {"Ancha", "iota Aqr"},
            {"Ancha", "lambda Aqr"},
            {"lambda Aqr", "phi Aqr"},
            {"phi Aqr", "psi1 Aqr"},
            {"psi1 Aqr", "98 Aqr"},
            {"lambda Aqr", "tau2 Aqr"},
            {"tau2 Aqr", "Skat"},
            {"Skat", "88 Aqr"},
        },
        {},
        {},
        {},
        {},
        {},
        {"zeta Aqr", "Sadachbia", "eta Aqr", "Seat"},
    };
}

// This is the one figure here that straddles 0h of right ascension. Its stars run from
// Fumalsamakah at about 23.065 hours through 0h to Alrescha at about 2.034 hours, so the omega
// Psc-delta Psc line joins 23.988 to 0.811 hours. Twenty lines on nineteen connected stars give
// two loops: the Circlet gamma-kappa-lambda-iota-theta-7 Psc-gamma, and the triangle
// phi-upsilon-tau at the northern fish.
Constellation pisces()
{
    return {
        {
            {"Alpherg", ra(1, 31, 29.0), north(15, 20, 45), 3.62},
            {"gamma Psc", ra(23, 17, 9.9), north(3, 16, 56), 3.69},
            {"Alrescha", ra(2, 2, 2.8), north(2, 45, 49), 3.82},
            {"omega Psc", ra(23, 59, 18.7), north(6, 51, 48), 4.01},
            {"iota Psc", ra(23, 39, 57.0), north(5, 37, 35), 4.13},
            {"Torcular", ra(1, 45, 23.6), north(9, 9, 28), 4.26},
            {"theta Psc", ra(23, 27, 58.1), north(6, 22, 45), 4.27},
            {"Kullat Nunu", ra(1, 2, 56.6), north(7, 53, 24), 4.28},
            {"delta Psc", ra(0, 48, 40.9), north(7, 35, 6), 4.43},
            {"nu Psc", ra(1, 41, 25.9), north(5, 29, 15), 4.44},
            {"Fumalsamakah", ra(23, 3, 52.6), north(3, 49, 12), 4.48},
            {"lambda Psc", ra(23, 42, 2.8), north(1, 46, 48), 4.50},
            {"tau Psc", ra(1, 11, 39.6), north(30, 5, 23), 4.51},
            {"phi Psc", ra(1, 13, 44.9), north(24, 35, 1), 4.65},
            {"chi Psc", ra(1, 11, 27.2), north(21, 2, 5), 4.66},
            {"upsilon Psc", ra(1, 19, 27.9), north(27, 15, 51), 4.74},
            {"mu Psc", ra(1, 30, 11.1), north(6, 8, 38), 4.84},
            {"kappa Psc", ra(23, 26, 55.9), north(1, 15, 20), 4.94},
            {"7 Psc", ra(23, 20, 37.5), north(5, 22, 53), 5.05},
        },
        {
            // the Circlet, the western fish
            {"Fumalsamakah", "gamma Psc"},
            {"gamma Psc", "kappa Psc"},
            {"kappa Psc", "lambda Psc"},
            {"lambda Psc", "iota Psc"},
            {"iota Psc", "theta Psc"},
            {"theta Psc", "7 Psc"},
            {"7 Psc", "gamma Psc"},
            // the cord to the knot and on to the northern fish
            {"iota Psc", "omega Psc"},
            {"omega Psc", "delta Psc"},
            {"delta Psc", "Kullat Nunu"},
            {"Kullat Nunu", "mu Psc"},
            {"mu Psc", "nu Psc"},
            {"nu Psc", "Alrescha"},
            {"Alrescha", "Torcular"},
            {"Torcular", "Alpherg"},
            {"Alpherg", "chi Psc"},
            {"chi Psc", "phi Psc"},
            {"phi Psc", "upsilon Psc"},
            {"upsilon Psc", "tau Psc"},
            {"tau Psc", "phi Psc"},
        },
        {},
    };
}

// Each Sign holds a key, an Arabic name, a glyph, an element, a name-picture size and a
// constellation, in that member order. The glyphs run from U+2648 to U+2653 in step with the list,
// and the elements cycle Fire, Earth, Air, Water, so each element repeats every fourth sign. The
// key becomes the file name and sheet label in both picture folders, so two signs with one key
// would overwrite each other's files.
std::vector<Sign> makeSigns()
{
    // Arabic names in logical order, written as UTF-8 (they need no escaping).
    // Note the hamza forms: الجوزاء ends in a lone hamza (U+0621), الأسد has alef with hamza above (U+0623).
    return {
        {"aries", QStringLiteral(u"الحمل"), U'\u2648', Element::Fire, {51, 29}, aries()},
        {"taurus", QStringLiteral(u"الثور"), U'\u2649', Element::Earth, {58, 28}, taurus()},
        {"gemini", QStringLiteral(u"الجوزاء"), U'\u264A', Element::Air, {73, 26}, gemini()},
        {"cancer", QStringLiteral(u"السرطان"), U'\u264B', Element::Water, {76, 31}, cancer()},
        {"leo", QStringLiteral(u"الأسد"), U'\u264C', Element::Fire, {57, 26}, leo()},
        {"virgo", QStringLiteral(u"السنبلة"), U'\u264D', Element::Earth, {62, 26}, virgo()},
        {"libra", QStringLiteral(u"الميزان"), U'\u264E', Element::Air, {72, 31}, libra()},
        {"scorpio", QStringLiteral(u"العقرب"), U'\u264F', Element::Water, {66, 30}, scorpio()},
        {"sagittarius", QStringLiteral(u"القوس"), U'\u2650', Element::Fire, {64, 42}, sagittarius()},
        {"capricorn", QStringLiteral(u"الجدي"), U'\u2651', Element::Earth, {65, 34}, capricorn()},
        {"aquarius", QStringLiteral(u"الدلو"), U'\u2652', Element::Air, {65, 34}, aquarius()},
        {"pisces", QStringLiteral(u"الحوت"), U'\u2653', Element::Water, {73, 32}, pisces()},
    };
}

} // namespace

// Builds the table on the first call only. A function-local static is initialised once,
// thread-safely since C++11, and lives until the program exits, so the returned reference stays
// valid and each density's loop in main() walks the same Sign objects.
const std::vector<Sign> &signs()
{
    static const std::vector<Sign> all = makeSigns();
    return all;
}

} // namespace picgen
