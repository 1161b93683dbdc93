/*
 * Drives StartSysInfo with an in-memory registry and callbacks that record what they are asked, so
 * no program really starts. A test stores values under the two keys, names the existing files in
 * archivos, calls Correr and then compares the recorded lookups, starts and warnings. The path
 * under the first key is started directly; if GetKeyValue returns false for it, the folder under
 * the second key is joined with MSINFO32.EXE, looked up and then started. The failures tested
 * here, exceptions included, must end in one warning box per run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Plataforma.h"
#include "sistema/SysInfo.h"
#include "tests/apoyo/RegistroEnMemoria.h"

namespace olvenca::sistema {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClaveRuta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kClaveCarpeta = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct Aviso {
    std::string texto;
    EstiloMensaje estilo;
    std::string titulo;
    // Lets ElementsAre compare a whole notice, style and title included, with kNoDisponible.
    friend bool operator==(const Aviso&, const Aviso&) = default;
};

void PrintTo(const Aviso& aviso, std::ostream* os) {
    *os << '"' << aviso.texto << "\", " << static_cast<int>(aviso.estilo) << ", \"" << aviso.titulo
        << '"';
}

const Aviso kNoDisponible{"System Information Is Unavailable At This Time", EstiloMensaje::MbOk,
                          "Olvenca"};

// A registry, the files that exist (each an ordinary file and a program that
// starts) and everything StartSysInfo asked of them.
class StartSysInfoTest : public testing::Test {
  protected:
    void PonerRuta(std::string datos, std::uint32_t tipo = kTipoRegSz) {
        registro.PonerValor(kRaizMaquinaLocal, kClaveRuta, "PATH", tipo, std::move(datos));
    }
    void PonerCarpeta(std::string datos) {
        registro.PonerValor(kRaizMaquinaLocal, kClaveCarpeta, "MSINFO", kTipoRegSz,
                            std::move(datos));
    }

    // The records are not cleared here: they add up over several runs in one test, so such a test
    // clears them itself or expects the sum.
    void Correr() {
        EntornoSysInfo entorno;
        entorno.registro = &registro;
        entorno.existeArchivo = [this](const std::string& ruta) {
            // Recorded before the throw, so a lookup that fails still shows up in buscados.
            buscados.push_back(ruta);
            if (busquedaLanza) {
                throw std::runtime_error("lookup");
            }
            return archivos.contains(ruta);
        };
        entorno.iniciarPrograma = [this](const std::string& ruta) {
            iniciados.push_back(ruta);
            if (inicioLanza) {
                throw std::runtime_error("start");
            }
            // False here plays a program that could not be started, which StartSysInfo must turn
            // into a warning.
            return archivos.contains(ruta);
        };
        entorno.cuadroMensaje = [this](std::string_view texto, EstiloMensaje estilo,
                                       std::string_view titulo) {
            // The views may point to text that ends with the call, so the notice keeps copies.
            avisos.push_back({std::string(texto), estilo, std::string(titulo)});
        };
        entorno.titulo = "Olvenca";
        StartSysInfo(entorno);
        // Checked after each run, so the failing paths must close their keys too.
        EXPECT_EQ(registro.ClavesAbiertas(), 0);
    }

    RegistroEnMemoria registro;
    std::set<std::string> archivos;
    bool busquedaLanza = false;
    bool inicioLanza = false;

    std::vector<std::string> buscados;
    std::vector<std::string> iniciados;
    std::vector<Aviso> avisos;
};

TEST_F(StartSysInfoTest, TheFirstKeyStartsItsPathAsItIsWithoutLookingForIt) {
    // Blanks, quotes, an ampersand and a wildcard must reach the start callback untouched; the
    // trailing NUL added below is dropped by the read.
    const std::string ruta = R"(C:\Archivos de programa\Info & "más"; del *.exe)";
    archivos.insert(ruta);
    PonerRuta(ruta + "\0"s);
    // The second key would lead to a program as well, so the single opened path checked below
    // shows that it was not tried.
    PonerCarpeta("C:\\Otra");
    archivos.insert("C:\\Otra\\MSINFO32.EXE");

    Correr();

    EXPECT_THAT(iniciados, ElementsAre(ruta));
    EXPECT_THAT(buscados, IsEmpty());
    EXPECT_THAT(avisos, IsEmpty());
    EXPECT_THAT(registro.RutasAbiertas(), ElementsAre(kClaveRuta));
}

TEST_F(StartSysInfoTest, WithoutTheFirstKeyStartsMsinfo32FromTheSecondKeysFolder) {
    PonerCarpeta("C:\\Herramientas compartidas\0"s);
    archivos.insert("C:\\Herramientas compartidas\\MSINFO32.EXE");

    Correr();

    EXPECT_THAT(buscados, ElementsAre("C:\\Herramientas compartidas\\MSINFO32.EXE"));
    EXPECT_THAT(iniciados, ElementsAre("C:\\Herramientas compartidas\\MSINFO32.EXE"));
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(StartSysInfoTest, AFirstPathTooLongGoesOnToTheSecondKey) {
    // One byte over the 1024 that GetKeyValue takes, so it returns false, just as for a missing
    // key.
    PonerRuta(std::string(1025, 'a'));
    PonerCarpeta("C:\\H");
    archivos.insert("C:\\H\\MSINFO32.EXE");

    Correr();

    EXPECT_THAT(iniciados, ElementsAre("C:\\H\\MSINFO32.EXE"));
}

TEST_F(StartSysInfoTest, AnEmptyFirstKeyWarnsWithoutTryingTheSecond) {
    // An empty value makes GetKeyValue throw instead of returning false, so the run ends in the
    // warning before the second key is opened.
    PonerRuta("");
    PonerCarpeta("C:\\H");
    archivos.insert("C:\\H\\MSINFO32.EXE");

    Correr();

    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_THAT(registro.RutasAbiertas(), ElementsAre(kClaveRuta));
}

// Every other failure: one message box, and nothing started.
TEST_F(StartSysInfoTest, WithoutEitherKeyWarns) {
    Correr();
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_THAT(buscados, IsEmpty());
}

TEST_F(StartSysInfoTest, WithoutMsinfo32InTheFolderWarns) {
    PonerCarpeta("C:\\H");
    archivos.insert("C:\\H\\msinfo.exe");
    Correr();
    EXPECT_THAT(buscados, ElementsAre("C:\\H\\MSINFO32.EXE"));
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
    EXPECT_THAT(iniciados, IsEmpty());
}

TEST_F(StartSysInfoTest, AnEmptySecondKeyWarns) {
    PonerCarpeta("");
    Correr();
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
    EXPECT_THAT(buscados, IsEmpty());
}

TEST_F(StartSysInfoTest, APathWithoutAProgramWarns) {
    PonerRuta("C:\\no\\esta.exe");
    Correr();
    EXPECT_THAT(iniciados, ElementsAre("C:\\no\\esta.exe"));
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
}

// Without the check a relative path started whatever program of that name
// stood in the current folder.
TEST_F(StartSysInfoTest, StartsOnlyAFullPath) {
    struct Caso {
        std::string ruta;
        bool completa;
    };
    // A full path starts with a letter, a colon and a backslash, or with a server and a share,
    // both non-empty, followed by a further name.
    const Caso casos[] = {
        {"C:\\x.exe", true},
        {"z:\\x.exe", true},
        {"\\\\servidor\\recurso\\x.exe", true},
        {"x.exe", false},
        {"sub\\x.exe", false},
        {".\\x.exe", false},
        {"\\x.exe", false},  // from the root of the current drive
        {"C:x.exe", false},  // from the current folder of drive C
        {"1:\\x.exe", false},
        {"\\\\servidor", false},
        {"\\\\servidor\\recurso", false},
        {"\\\\\\recurso\\x.exe", false},
        {"\\\\servidor\\\\x.exe", false},
    };
    for (const Caso& caso : casos) {
        PonerRuta(caso.ruta);
        // The path counts as an existing program in all rounds, so the form of the path alone
        // decides the outcome.
        archivos = {caso.ruta};
        iniciados.clear();
        avisos.clear();
        Correr();
        EXPECT_EQ(iniciados.size(), caso.completa ? 1u : 0u) << caso.ruta;
        EXPECT_EQ(avisos.empty(), caso.completa) << caso.ruta;
    }
}

TEST_F(StartSysInfoTest, ARelativeFolderWarns) {
    PonerCarpeta("Herramientas");
    archivos.insert("Herramientas\\MSINFO32.EXE");
    Correr();
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
}

TEST_F(StartSysInfoTest, ADwordIsNoPathAndWarns) {
    // The top zero byte is dropped and the rest read as &h005, so the first key yields the text
    // "5".
    PonerRuta("\x05\0\0\0"s, kTipoRegDword);
    archivos.insert("5");
    Correr();
    EXPECT_THAT(iniciados, IsEmpty());  // "5" is no full path
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
}

TEST_F(StartSysInfoTest, AnErrorWhileLookingOrStartingWarns) {
    PonerCarpeta("C:\\H");
    busquedaLanza = true;
    Correr();
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));

    // The first key now answers, and its path is not looked up, so busquedaLanza, still set, plays
    // no part and the error comes from the start.
    PonerRuta("C:\\x.exe");
    archivos.insert("C:\\x.exe");
    inicioLanza = true;
    Correr();
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible, kNoDisponible));
}

#ifndef _WIN32
// With no registry on this platform, the platform's own environment always
// ends in the box it is given.
TEST(StartSysInfoWithoutRegistryTest, ShowsTheBoxItIsGiven) {
    std::vector<Aviso> avisos;
    EntornoSysInfo entorno;
    entorno.cuadroMensaje = [&](std::string_view texto, EstiloMensaje estilo,
                                std::string_view titulo) {
        avisos.push_back({std::string(texto), estilo, std::string(titulo)});
    };
    entorno.titulo = "Olvenca";
    StartSysInfo(entorno);
    EXPECT_THAT(avisos, ElementsAre(kNoDisponible));
}
#endif

}  // namespace
}  // namespace olvenca::sistema
