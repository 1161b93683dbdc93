/*
 * Runs GetKeyValue against an in-memory registry and pins down its result, the text it leaves in
 * KeyVal and the number of keys still open. The table of cases fixes how stored bytes turn into
 * text by type and size. The tests after it cover mainly the failures: a missing key or value
 * returns false and empties KeyVal, while an empty value throws and leaves KeyVal as it was.
 * KeyVal is input as well as output, so the cases state both.
 */
#include <gtest/gtest.h>

#include <string>

#include "sistema/SysInfo.h"
#include "tests/apoyo/RegistroEnMemoria.h"

namespace olvenca::sistema {
namespace {

using namespace std::string_literals;

constexpr const char* kClave = "SOFTWARE\\Olvenca\\Prueba";
constexpr const char* kValor = "Dato";

// Lays out n lowest byte first, as the registry stores a DWORD: 0x12345678 gives 78 56 34 12.
// GetKeyValue sees raw bytes, so this order decides which one is last and open to being dropped as
// a NUL.
std::string Dword(std::uint32_t n) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    return bytes;
}

struct Caso {
    const char* nombre;
    std::uint32_t tipo;
    std::string datos;
    std::string entrada;  // what KeyVal holds before the call
    bool leido;
    std::string salida;  // what KeyVal holds after it
};

// gtest finds this by argument-dependent lookup and prints the name in failure messages instead of
// the bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class GetKeyValueCases : public testing::TestWithParam<Caso> {};

TEST_P(GetKeyValueCases, ReadsTheValueAndClosesTheKey) {
    const Caso& caso = GetParam();
    RegistroEnMemoria registro;
    registro.PonerValor(kRaizMaquinaLocal, kClave, kValor, caso.tipo, caso.datos);

    std::string KeyVal = caso.entrada;
    EXPECT_EQ(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal), caso.leido);
    EXPECT_EQ(KeyVal, caso.salida);
    EXPECT_EQ(registro.ClavesAbiertas(), 0);
}

// The lengths straddle the limit of 1024 stored bytes, terminating NUL included: 1023 plus a NUL
// fits, 1024 without one fits, 1024 plus a NUL does not.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

// For a DWORD the bytes become unpadded hex digits behind what KeyVal held. 0x12003456 gives 12,
// 0, 34 and 56, read as &h1203456, which is 18887766; 0x0F after "1" gives 100F, which is 4111.
// When the digits form no number, or are too many, as the 17 of DwordDesbordado, the text stays
// with its &h in front.
INSTANTIATE_TEST_SUITE_P(
    Types, GetKeyValueCases,
    testing::Values(Caso{"SzConNul", kTipoRegSz, "C:\\x.exe\0"s, "viejo", true, "C:\\x.exe"},
                    Caso{"SzSinNul", kTipoRegSz, "C:\\x.exe", "viejo", true, "C:\\x.exe"},
                    // Only one terminating NUL goes; one before it stays in the text.
                    Caso{"SzConDosNul", kTipoRegSz, "ab\0\0"s, "", true, "ab\0"s},
                    Caso{"SzSoloNul", kTipoRegSz, "\0"s, "viejo", true, ""},
                    Caso{"Sz1024BytesConNul", kTipoRegSz, k1023 + "\0"s, "", true, k1023},
                    Caso{"Sz1024BytesSinNul", kTipoRegSz, k1024, "", true, k1024},
                    Caso{"Sz1025Bytes", kTipoRegSz, k1024 + "\0"s, "viejo", false, ""},
                    Caso{"Binario1025Bytes", kTipoRegBinario, k1024 + "c", "viejo", false, ""},
                    // The last byte is kept; the digits run from the highest byte down.
                    Caso{"Dword", kTipoRegDword, Dword(0x12345678), "", true, "305419896"},
                    Caso{"DwordTodoUnos", kTipoRegDword, Dword(0xFFFFFFFF), "", true, "4294967295"},
                    // A zero highest byte is dropped as a terminating NUL; each zero
                    // byte left gives a single "0".
                    Caso{"DwordPequeno", kTipoRegDword, Dword(5), "", true, "5"},
                    Caso{"DwordConByteCero", kTipoRegDword, Dword(0x12003456), "", true,
                         "18887766"},
                    Caso{"DwordCero", kTipoRegDword, Dword(0), "", true, "0"},
                    // The digits are appended to what KeyVal held.
                    Caso{"DwordTrasDigitos", kTipoRegDword, Dword(0x0F), "1", true, "4111"},
                    Caso{"DwordTrasTexto", kTipoRegDword, Dword(5), "C:\\x", true, "&hC:\\x005"},
                    Caso{"DwordDesbordado", kTipoRegDword, Dword(0x12345678), "123456789", true,
                         "&h12345678912345678"},
                    Caso{"DwordSoloNul", kTipoRegDword, "\0"s, "", true, "&h"},
                    Caso{"OtroTipo", kTipoRegBinario, "\x01\x02"s, "viejo", true, "viejo"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

class GetKeyValueTest : public testing::Test {
  protected:
    RegistroEnMemoria registro;
    std::string KeyVal = "viejo";
};

TEST_F(GetKeyValueTest, WithoutTheKeyReturnsFalseAndEmptiesTheText) {
    EXPECT_FALSE(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal));
    EXPECT_EQ(KeyVal, "");
    EXPECT_EQ(registro.ClavesAbiertas(), 0);
}

TEST_F(GetKeyValueTest, WithoutTheValueReturnsFalseAndClosesTheKey) {
    registro.PonerValor(kRaizMaquinaLocal, kClave, "Otro", kTipoRegSz, "x");
    EXPECT_FALSE(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal));
    EXPECT_EQ(KeyVal, "");
    EXPECT_EQ(registro.ClavesAbiertas(), 0);
}

TEST_F(GetKeyValueTest, TheSamePathUnderAnotherRootWontDo) {
    registro.PonerValor(kRaizUsuarioActual, kClave, kValor, kTipoRegSz, "x");
    EXPECT_FALSE(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal));
}

// The exception leaves KeyVal untouched, so a caller that catches it still holds the old text,
// unlike after a false return.
TEST_F(GetKeyValueTest, AnEmptyValueIsAnErrorThatClosesTheKey) {
    registro.PonerValor(kRaizMaquinaLocal, kClave, kValor, kTipoRegSz, "");
    EXPECT_THROW(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal), ValorVacio);
    EXPECT_EQ(KeyVal, "viejo");
    EXPECT_EQ(registro.ClavesAbiertas(), 0);
}

TEST_F(GetKeyValueTest, ReadsWithoutWriteRights) {
    // Asking for write rights made the read fail for a user who holds none.
    registro.NegarEscritura();
    registro.PonerValor(kRaizMaquinaLocal, kClave, kValor, kTipoRegSz, "C:\\x.exe");
    EXPECT_TRUE(GetKeyValue(registro, kRaizMaquinaLocal, kClave, kValor, KeyVal));
    EXPECT_EQ(KeyVal, "C:\\x.exe");
}

TEST(RegistroAusenteTest, NoKeyOpens) {
    RegistroAusente registro;
    std::string KeyVal = "viejo";
    EXPECT_FALSE(GetKeyValue(registro, kRaizMaquinaLocal, "SOFTWARE", "", KeyVal));
    EXPECT_EQ(KeyVal, "");
}

}  // namespace
}  // namespace olvenca::sistema
