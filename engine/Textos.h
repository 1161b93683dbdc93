// Every text the engine shows: captions, status and message lines, message boxes.
#pragma once

namespace olvenca::textos {

inline constexpr const char* kPrefijoTitulo = "Olvenca ";
inline constexpr const char* kTituloOlvenca = "Olvenca";

// Placement of the player's fleet.
inline constexpr const char* kBarcoNoEntra = "El barco no entra";
inline constexpr const char* kBarcoMalUbicado =
    "Barco mal ubicado: se toca con otros o están muy cerca";
inline constexpr const char* kTuTurno = "Tu turno";
inline constexpr const char* kUbiqueLosBarcos =
    "Ubique los cinco barcos en el tablero de la derecha";

// The player's shot.
inline constexpr const char* kTuTiroFue = "Tu tiro fue: ";
inline constexpr const char* kLeDiste = "Le diste a mi barco";
inline constexpr const char* kTituloLeDiste = "La maquina te habla";  // no accent, unlike the next
inline constexpr const char* kLoHundiste = "y encima lo hundiste";
inline constexpr const char* kTituloLaMaquinaTeHabla = "La máquina te habla";
inline constexpr const char* kHePerdido = "He perdido. Pero la próxima me esforzaré más.";
inline constexpr const char* kTituloHasGanado = "HAS GANADO!!!!!!";

// The computer's turn.
inline constexpr const char* kMiTurno = "Mi turno";
inline constexpr const char* kMiTiroEs = "Mi tiro es: ";
inline constexpr const char* kTeDi = "Te dí";
inline constexpr const char* kTituloLaMaquinaDice = "La máquina dice:";
inline constexpr const char* kTeLoHundi = "y encima te lo hundí";
inline constexpr const char* kLeErre = ". Le erré";
inline constexpr const char* kTeGane = "Te gané, perdedor.";
inline constexpr const char* kTituloLoser = "La máquina te dice: LOSER";

// New game.
inline constexpr const char* kTituloComputadora = "La computadora dice:";
inline constexpr const char* kRevancha = "De acuerdo. Habrá revancha";
inline constexpr const char* kMiedo =
    "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está "
    "diciendo?";

// The hidden reveal.
inline constexpr const char* kClaveTrucos = "go fish";

}  // namespace olvenca::textos
