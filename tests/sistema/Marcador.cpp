// A stand-in for the system-information tool: once started, it leaves next to
// itself a file "<its own path>.marca" holding the command line it was given.
#include <windows.h>

#include <fstream>
#include <string>

int main() {
    char propia[MAX_PATH];
    const DWORD largo = GetModuleFileNameA(nullptr, propia, MAX_PATH);
    if (largo == 0 || largo == MAX_PATH) {
        return 1;
    }
    const std::string marca = std::string(propia, largo) + ".marca";
    const std::string temporal = marca + ".tmp";
    {
        std::ofstream salida(temporal, std::ios::binary);
        salida << GetCommandLineA();
        if (!salida.flush()) {
            return 1;
        }
    }
    // Whoever waits for the mark sees it whole or not at all.
    return MoveFileA(temporal.c_str(), marca.c_str()) ? 0 : 1;
}
