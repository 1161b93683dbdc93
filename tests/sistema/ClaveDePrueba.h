// A scratch key of the current user's registry, one for each test, removed
// with all below it when the test ends.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace olvenca::sistema {

class ClaveDePrueba {
  public:
    ClaveDePrueba() {
        const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
        std::string nombre = std::string(prueba->test_suite_name()) + "." + prueba->name();
        for (char& c : nombre) {
            if (c == '/' || c == '\\') {
                c = '_';
            }
        }
        base_ = "Software\\OlvencaTest\\" + std::to_string(GetCurrentProcessId()) + " " + nombre;
    }
    ~ClaveDePrueba() { RegDeleteTreeA(HKEY_CURRENT_USER, base_.c_str()); }
    ClaveDePrueba(const ClaveDePrueba&) = delete;
    ClaveDePrueba& operator=(const ClaveDePrueba&) = delete;

    // The path of a subkey, under the current user's root.
    std::string Ruta(const std::string& subclave) const { return base_ + "\\" + subclave; }

    // Creates the subkey and stores the value in it, bytes as given.
    void Poner(const std::string& subclave, const std::string& nombre, DWORD tipo,
               const std::string& datos) {
        HKEY clave = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Ruta(subclave).c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &clave, nullptr),
                  ERROR_SUCCESS);
        const LSTATUS resultado = RegSetValueExA(clave, nombre.c_str(), 0, tipo,
                                                 reinterpret_cast<const BYTE*>(datos.data()),
                                                 static_cast<DWORD>(datos.size()));
        RegCloseKey(clave);
        ASSERT_EQ(resultado, ERROR_SUCCESS);
    }

  private:
    std::string base_;
};

}  // namespace olvenca::sistema
