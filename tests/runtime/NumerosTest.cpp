/*
 * Checks the conversions between numbers and text, and the rounding, against fixed expected
 * values. The rounding and parsing tests walk a table and print the failing input, so a new case
 * is one more row; the two formatting tests differ only in the blank that holds the sign's place.
 */
#include "runtime/Numeros.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace olvenca {
namespace {

TEST(Redondear, ExactHalvesGoToTheEvenNeighbour) {
    struct Caso {
        double x;
        int esperado;
    };
    // Halves are exact in binary, so these rows are true ties: 2.5 gives 2 where rounding half up
    // would give 3, and -1.5 gives -2.
    const Caso casos[] = {
        {0.5, 0},  {1.5, 2},  {2.5, 2},  {3.5, 4},   {8.5, 8}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49, 0}, {0.51, 1}, {8.51, 9}, {-1.2, -1}, {0.0, 0}, {9.0, 9},  {8.999, 9}, {-0.7, -1},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Redondear(caso.x), caso.esperado) << "x = " << caso.x;
    }
}

TEST(ValorNumerico, ReadsTheNumberAtTheStartAfterLeadingBlanks) {
    struct Caso {
        std::string texto;
        double esperado;
    };
    // Digit runs too long for a double: the whole part overflows, a fraction alone underflows.
    const std::string enorme(400, '9');
    const std::string diminuto = "0." + std::string(400, '0') + "1";
    const double infinito = std::numeric_limits<double>::infinity();
    // Reading stops at the first character that cannot continue the number: "1e5" gives 1 because
    // exponents are not read, and "- 3" gives 0 because no digit follows the sign directly.
    const Caso casos[] = {
        {" 3", 3.0},     {"3", 3.0},       {"   5", 5.0},      {"H 3", 0.0},
        {".", 0.0},      {"", 0.0},        {" ", 0.0},         {"-", 0.0},
        {"+", 0.0},      {"+5", 5.0},      {"-2", -2.0},       {" -4", -4.0},
        {"2.5", 2.5},    {"-1.25", -1.25}, {"3.", 3.0},        {"3abc", 3.0},
        {"12 34", 12.0}, {"1e5", 1.0},     {"- 3", 0.0},       {"X", 0.0},
        {"0", 0.0},      {"07", 7.0},      {"\t3", 3.0},       {" \t 2", 2.0},
        {".5", 0.5},     {"-.25", -0.25},  {enorme, infinito}, {"-" + enorme, -infinito},
        {diminuto, 0.0},
    };
    for (const Caso& caso : casos) {
        // Exact comparison works here, since fractions such as 2.5 and -1.25 have exact doubles
        // and infinity equals itself.
        EXPECT_EQ(ValorNumerico(caso.texto), caso.esperado) << '"' << caso.texto << '"';
    }
}

TEST(TextoConEspacio, PutsOneBlankBeforeANumberThatIsNotNegative) {
    EXPECT_EQ(TextoConEspacio(3), " 3");
    EXPECT_EQ(TextoConEspacio(0), " 0");
    EXPECT_EQ(TextoConEspacio(17), " 17");
    EXPECT_EQ(TextoConEspacio(-3), "-3");
}

TEST(TextoSinEspacio, HasNoBlank) {
    EXPECT_EQ(TextoSinEspacio(3), "3");
    EXPECT_EQ(TextoSinEspacio(0), "0");
    EXPECT_EQ(TextoSinEspacio(17), "17");
    EXPECT_EQ(TextoSinEspacio(-3), "-3");
}

}  // namespace
}  // namespace olvenca
