// The two file-system services of "System Info...": whether an ordinary file
// exists, and starting a program by its path.
#pragma once

#include <string>

namespace olvenca::sistema {

// Whether an ordinary file stands at `ruta`: not a folder, not hidden, not a
// system file. The path is taken as it is, with no wildcards.
bool ExisteArchivoComun(const std::string& ruta);

// Starts the program at `ruta` in a normal window that gets the focus, and
// returns at once without waiting for it. The whole text is one program path,
// never a command line: blanks or shell characters in it stay part of the
// name. False when the program could not be started.
bool IniciarPrograma(const std::string& ruta);

}  // namespace olvenca::sistema
