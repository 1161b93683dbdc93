/*
 * Checks on real files that ExisteArchivoComun accepts an ordinary file and refuses missing paths,
 * folders, the empty path, paths with an inner NUL and hidden files. The fixture gives each test
 * its own folder under the temporary directory, cleared before and removed after. What counts as
 * hidden depends on the platform: an attribute on Windows, a leading dot elsewhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sistema/Programas.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace olvenca::sistema {
namespace {

namespace fs = std::filesystem;

class ExisteArchivoComunTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
        carpeta = fs::temp_directory_path() / (std::string("olvenca ") + prueba->name());
        fs::remove_all(carpeta);
        fs::create_directories(carpeta / "sub");
    }
    void TearDown() override {
        // With an error code remove_all reports a failure without throwing, so a failed cleanup
        // does not fail the test.
        std::error_code error;
        fs::remove_all(carpeta, error);
    }
    std::string Crear(const std::string& nombre) {
        const fs::path ruta = carpeta / nombre;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(ruta) << "x";
        return ruta.string();
    }
    fs::path carpeta;
};

TEST_F(ExisteArchivoComunTest, OnlyAnOrdinaryFile) {
    EXPECT_TRUE(ExisteArchivoComun(Crear("MSINFO32.EXE")));
    EXPECT_FALSE(ExisteArchivoComun((carpeta / "falta.exe").string()));
    EXPECT_FALSE(ExisteArchivoComun((carpeta / "sub").string()));
    EXPECT_FALSE(ExisteArchivoComun(""));
    // Without the check the platform took the path up to the NUL and found the file there.
    EXPECT_FALSE(ExisteArchivoComun(Crear("MSINFO32.EXE") + std::string(1, '\0') + "x"));
#ifdef _WIN32
    // MSINFO32.EXE from above matches this pattern, so a lookup that expands wildcards would find
    // it.
    EXPECT_FALSE(ExisteArchivoComun((carpeta / "*.EXE").string()));
#endif
}

#ifdef _WIN32
TEST_F(ExisteArchivoComunTest, NeitherHiddenNorSystem) {
    for (DWORD atributo : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
        const std::string ruta = Crear("a" + std::to_string(atributo));
        ASSERT_TRUE(SetFileAttributesA(ruta.c_str(), atributo));
        EXPECT_FALSE(ExisteArchivoComun(ruta)) << atributo;
        SetFileAttributesA(ruta.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    const std::string soloLectura = Crear("solo lectura");
    ASSERT_TRUE(SetFileAttributesA(soloLectura.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(ExisteArchivoComun(soloLectura));
    // DeleteFile refuses a read-only file, so the attribute goes before TearDown.
    SetFileAttributesA(soloLectura.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#else
TEST_F(ExisteArchivoComunTest, NotHidden) {
    EXPECT_FALSE(ExisteArchivoComun(Crear(".oculto")));
}
#endif

}  // namespace
}  // namespace olvenca::sistema
