// The services that need the windowing platform: event pumping, message boxes
// and ending the program. The window layer implements them and hands its
// implementation to whoever needs one.
#pragma once

#include <string_view>

namespace olvenca {

// Style of a message box: the icon it shows. It always has one OK button.
// The numbers are those of the Windows message-box styles MB_OK,
// MB_ICONERROR, MB_ICONWARNING and MB_ICONINFORMATION.
enum class EstiloMensaje : int {
    MbOk = 0,
    MbIconError = 16,
    MbIconWarning = 48,
    MbIconInformation = 64,
};

class ServiciosDeVentanas {
  public:
    virtual ~ServiciosDeVentanas() = default;
    // Runs every pending window event, each handler to its end, then returns.
    virtual void ProcesarEventos() = 0;
    // A modal message box; returns when the user closes it.
    virtual void CuadroMensaje(std::string_view texto, EstiloMensaje estilo,
                               std::string_view titulo) = 0;
    // Ends the program at once: its windows close and no further handler runs.
    virtual void FinPrograma() = 0;
};

}  // namespace olvenca
