// StartSysInfo with the real registry, file lookup and program start: a
// stand-in tool, found through each of the two keys, must really start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sistema/SysInfo.h"
#include "tests/sistema/ClaveDePrueba.h"

namespace olvenca::sistema {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

fs::path PropiaCarpeta() {
    char propia[MAX_PATH];
    const DWORD largo = GetModuleFileNameA(nullptr, propia, MAX_PATH);
    return fs::path(std::string(propia, largo)).parent_path();
}

class SysInfoWin32Test : public testing::Test {
  protected:
    void SetUp() override {
        const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
        // Blanks and shell characters in the folder: they must stay part of the path.
        carpeta =
            fs::temp_directory_path() /
            ("olvenca & info " + std::to_string(GetCurrentProcessId()) + " " + prueba->name());
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);

        entorno.ubicaciones.raiz = kRaizUsuarioActual;
        entorno.ubicaciones.claveRuta = clave.Ruta("MSINFO");
        entorno.ubicaciones.claveCarpeta = clave.Ruta("Shared Tools Location");
        entorno.cuadroMensaje = [this](std::string_view texto, EstiloMensaje, std::string_view) {
            avisos.emplace_back(texto);
        };
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(carpeta, error);
    }

    // A copy of the stand-in tool under the given name in the scratch folder.
    std::string Herramienta(const std::string& nombre) {
        const fs::path copia = carpeta / nombre;
        fs::copy_file(PropiaCarpeta() / "olvenca_sysinfo_marcador.exe", copia);
        return copia.string();
    }

    // The command line the tool at `ruta` was started with, once it has left
    // its mark; nothing if it never does.
    static std::optional<std::string> Marca(const std::string& ruta) {
        const fs::path marca = ruta + ".marca";
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(marca)) {
            if (std::chrono::steady_clock::now() > limite) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream entrada(marca, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entrada), {});
    }

    ClaveDePrueba clave;
    fs::path carpeta;
    EntornoSysInfo entorno;
    std::vector<std::string> avisos;
};

TEST_F(SysInfoWin32Test, StartsTheProgramOfTheFirstKey) {
    const std::string ruta = Herramienta("info del sistema.exe");
    clave.Poner("MSINFO", "PATH", REG_SZ, ruta + "\0"s);

    StartSysInfo(entorno);

    EXPECT_THAT(avisos, IsEmpty());
    EXPECT_EQ(Marca(ruta), "\"" + ruta + "\"");
}

TEST_F(SysInfoWin32Test, StartsMsinfo32FromTheSecondKeysFolder) {
    const std::string ruta = Herramienta("MSINFO32.EXE");
    clave.Poner("Shared Tools Location", "MSINFO", REG_SZ, carpeta.string() + "\0"s);

    StartSysInfo(entorno);

    EXPECT_THAT(avisos, IsEmpty());
    EXPECT_EQ(Marca(ruta), "\"" + ruta + "\"");
}

TEST_F(SysInfoWin32Test, WithoutAProgramWarns) {
    // The first key names a folder, the second one without MSINFO32.EXE.
    clave.Poner("MSINFO", "PATH", REG_SZ, carpeta.string());
    StartSysInfo(entorno);
    EXPECT_THAT(avisos, ElementsAre(kSysInfoNoDisponible));

    clave.Poner("MSINFO", "PATH", REG_SZ, (carpeta / "falta.exe").string());
    StartSysInfo(entorno);
    EXPECT_THAT(avisos, ElementsAre(kSysInfoNoDisponible, kSysInfoNoDisponible));

    entorno.ubicaciones.claveRuta = clave.Ruta("Falta");
    Herramienta("otro.exe");
    clave.Poner("Shared Tools Location", "MSINFO", REG_SZ, carpeta.string());
    StartSysInfo(entorno);
    EXPECT_EQ(avisos.size(), 3u);
}

TEST_F(SysInfoWin32Test, APathWithCommandsRunsNoCommands) {
    // Taken as a command line, this would start the tool and run the rest.
    const std::string ruta = Herramienta("info.exe");
    const std::string otra = Herramienta("otra.exe");
    clave.Poner("MSINFO", "PATH", REG_SZ, "\"" + ruta + "\" & \"" + otra + "\"");

    StartSysInfo(entorno);

    EXPECT_THAT(avisos, ElementsAre(kSysInfoNoDisponible));
    EXPECT_FALSE(fs::exists(ruta + ".marca"));
    EXPECT_FALSE(fs::exists(otra + ".marca"));
}

// Without the check the platform started the tool named by the path up to the NUL.
TEST_F(SysInfoWin32Test, APathWithANulStartsNotTheProgramBeforeIt) {
    const std::string ruta = Herramienta("info.exe");
    clave.Poner("MSINFO", "PATH", REG_SZ, ruta + "\0otro.exe\0"s);

    StartSysInfo(entorno);

    EXPECT_THAT(avisos, ElementsAre(kSysInfoNoDisponible));
}

// Without the check a relative path started the program of that name in the
// current folder.
TEST_F(SysInfoWin32Test, ARelativePathStartsNotTheProgramOfTheCurrentFolder) {
    Herramienta("info.exe");
    Herramienta("MSINFO32.EXE");
    const fs::path antes = fs::current_path();
    fs::current_path(carpeta);

    clave.Poner("MSINFO", "PATH", REG_SZ, "info.exe"s);
    StartSysInfo(entorno);
    entorno.ubicaciones.claveRuta = clave.Ruta("Falta");
    clave.Poner("Shared Tools Location", "MSINFO", REG_SZ, "."s);
    StartSysInfo(entorno);

    fs::current_path(antes);
    EXPECT_THAT(avisos, ElementsAre(kSysInfoNoDisponible, kSysInfoNoDisponible));
}

}  // namespace
}  // namespace olvenca::sistema
