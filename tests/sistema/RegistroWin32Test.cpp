// GetKeyValue over the real registry API, on keys the test makes under the
// current user. Wine here, Windows alike.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "sistema/RegistroWin32.h"
#include "sistema/SysInfo.h"
#include "tests/sistema/ClaveDePrueba.h"

namespace olvenca::sistema {
namespace {

using namespace std::string_literals;

// The predefined handles are sign-extended on 64-bit Windows, so comparing them at full width also
// catches a constant with the upper half left zero. With a wrong root GetKeyValue would look under
// another key or none.
TEST(RaicesTest, AreThoseOfWindows) {
    EXPECT_EQ(kRaizUsuarioActual, reinterpret_cast<Clave>(HKEY_CURRENT_USER));
    EXPECT_EQ(kRaizMaquinaLocal, reinterpret_cast<Clave>(HKEY_LOCAL_MACHINE));
}

struct Caso {
    const char* nombre;
    DWORD tipo;
    std::string datos;
    std::string entrada;  // what KeyVal holds before the call
    bool leido;
    std::string salida;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

// The test's name is already known when gtest builds the fixture, so clave can form its path in
// its constructor; its destructor removes the key after the body has ended, even when an assertion
// failed.
class RegistroWin32Cases : public testing::TestWithParam<Caso> {
  protected:
    ClaveDePrueba clave;
    RegistroWin32 registro;
};

TEST_P(RegistroWin32Cases, GetKeyValueReadsTheValue) {
    const Caso& caso = GetParam();
    // An ASSERT inside Poner leaves Poner alone, so after a failed store this body still runs.
    clave.Poner("Llave", "Dato", caso.tipo, caso.datos);

    std::string KeyVal = caso.entrada;
    EXPECT_EQ(GetKeyValue(registro, kRaizUsuarioActual, clave.Ruta("Llave"), "Dato", KeyVal),
              caso.leido);
    EXPECT_EQ(KeyVal, caso.salida);
}

// Stored with its NUL, k1023 makes 1024 bytes, the most GetKeyValue takes, and k1024 makes 1025,
// one too many. The limit counts stored bytes, not characters of text, and the binary cases meet
// it too.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

// A string stored without its NUL must come back whole; Wine adds the NUL on
// reading where Windows need not, so the in-memory tests cover the other way.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistroWin32Cases,
    testing::Values(Caso{"SzConNul", REG_SZ, "C:\\Archivos de programa\\x.exe\0"s, "viejo", true,
                         "C:\\Archivos de programa\\x.exe"},
                    Caso{"SzSinNul", REG_SZ, "C:\\x.exe", "viejo", true, "C:\\x.exe"},
                    Caso{"Sz1024Bytes", REG_SZ, k1023 + "\0"s, "viejo", true, k1023},
                    Caso{"Sz1025Bytes", REG_SZ, k1024 + "\0"s, "viejo", false, ""},
                    Caso{"Binario1024Bytes", REG_BINARY, k1024, "viejo", true, "viejo"},
                    Caso{"Binario1025Bytes", REG_BINARY, k1024 + "c", "viejo", false, ""},
                    Caso{"Dword", REG_DWORD, "\x78\x56\x34\x12"s, "", true, "305419896"},
                    Caso{"DwordPequeno", REG_DWORD, "\x05\0\0\0"s, "", true, "5"},
                    Caso{"DwordTrasTexto", REG_DWORD, "\x05\0\0\0"s, "viejo", true, "&hviejo005"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

class RegistroWin32Test : public testing::Test {
  protected:
    ClaveDePrueba clave;
    RegistroWin32 registro;
    std::string KeyVal = "viejo";
};

TEST_F(RegistroWin32Test, AnEmptyValueIsAnError) {
    clave.Poner("Llave", "Dato", REG_SZ, "");
    EXPECT_THROW(GetKeyValue(registro, kRaizUsuarioActual, clave.Ruta("Llave"), "Dato", KeyVal),
                 ValorVacio);
    EXPECT_EQ(KeyVal, "viejo");
}

TEST_F(RegistroWin32Test, WithoutKeyOrValueReturnsFalse) {
    EXPECT_FALSE(GetKeyValue(registro, kRaizUsuarioActual, clave.Ruta("Falta"), "Dato", KeyVal));
    EXPECT_EQ(KeyVal, "");

    clave.Poner("Llave", "Otro", REG_SZ, "x\0"s);
    // Set again, since the first call emptied it; otherwise the last check would pass even if the
    // second call left the text alone.
    KeyVal = "viejo";
    EXPECT_FALSE(GetKeyValue(registro, kRaizUsuarioActual, clave.Ruta("Llave"), "Dato", KeyVal));
    EXPECT_EQ(KeyVal, "");
}

TEST_F(RegistroWin32Test, TheOperationsReturnWindowsCodes) {
    clave.Poner("Llave", "Dato", REG_SZ, "abc\0"s);
    Clave abierta = 0;
    // Stops here on failure, since the calls below need an open key.
    ASSERT_EQ(registro.AbrirClave(kRaizUsuarioActual, clave.Ruta("Llave"), kAccesoConsultarValor,
                                  abierta),
              kExito);

    unsigned char datos[4] = {};
    std::uint32_t tipo = 0;
    // "abc" and its NUL take 4 bytes, so a size of 3 is one short: LeerValor answers kMasDatos and
    // puts the needed 4 in tamano, which is both input and output.
    std::uint32_t tamano = 3;
    EXPECT_EQ(registro.LeerValor(abierta, "Dato", tipo, datos, tamano), kMasDatos);
    EXPECT_EQ(tamano, 4u);
    tamano = sizeof(datos);
    EXPECT_EQ(registro.LeerValor(abierta, "Dato", tipo, datos, tamano), kExito);
    EXPECT_EQ(tipo, kTipoRegSz);
    EXPECT_EQ(tamano, 4u);
    EXPECT_EQ(registro.LeerValor(abierta, "Falta", tipo, datos, tamano), kArchivoNoEncontrado);
    EXPECT_EQ(registro.CerrarClave(abierta), kExito);

    Clave falta = 0;
    EXPECT_EQ(
        registro.AbrirClave(kRaizUsuarioActual, clave.Ruta("Falta"), kAccesoConsultarValor, falta),
        kArchivoNoEncontrado);
    // A failed open leaves the handle at 0, so there is nothing to close.
    EXPECT_EQ(falta, 0u);
}

}  // namespace
}  // namespace olvenca::sistema
