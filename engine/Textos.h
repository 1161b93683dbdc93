// Every text the engine shows: captions, status and message lines, message boxes.
#pragma once

#include <string_view>

namespace olvenca::textos {

inline constexpr std::string_view kPrefijoTitulo = "Olvenca ";
inline constexpr std::string_view kTituloOlvenca = "Olvenca";  // the splash's too
// The About window's caption; the tests of the real program look for it.
inline constexpr std::string_view kTituloAcerca = "Acerca del autor";

// Placement of the player's fleet.
inline constexpr std::string_view kBarcoNoEntra = "El barco no entra";
inline constexpr std::string_view kBarcoMalUbicado =
    "Barco mal ubicado: se toca con otros o están muy cerca";
inline constexpr std::string_view kTuTurno = "Tu turno";
inline constexpr std::string_view kUbiqueLosBarcos =
    "Ubique los cinco barcos en el tablero de la derecha";

// The player's shot.
inline constexpr std::string_view kTuTiroFue = "Tu tiro fue: ";
inline constexpr std::string_view kLeDiste = "Le diste a mi barco";
// No accent, unlike the next.
inline constexpr std::string_view kTituloLeDiste = "La maquina te habla";
inline constexpr std::string_view kLoHundiste = "y encima lo hundiste";
inline constexpr std::string_view kTituloLaMaquinaTeHabla = "La máquina te habla";
inline constexpr std::string_view kHePerdido = "He perdido. Pero la próxima me esforzaré más.";
inline constexpr std::string_view kTituloHasGanado = "HAS GANADO!!!!!!";

// The computer's turn.
inline constexpr std::string_view kMiTurno = "Mi turno";
inline constexpr std::string_view kMiTiroEs = "Mi tiro es: ";
inline constexpr std::string_view kTeDi = "Te dí";
inline constexpr std::string_view kTituloLaMaquinaDice = "La máquina dice:";
inline constexpr std::string_view kTeLoHundi = "y encima te lo hundí";
inline constexpr std::string_view kLeErre = ". Le erré";
inline constexpr std::string_view kTeGane = "Te gané, perdedor.";
inline constexpr std::string_view kTituloLoser = "La máquina te dice: LOSER";

// New game.
inline constexpr std::string_view kTituloComputadora = "La computadora dice:";
inline constexpr std::string_view kRevancha = "De acuerdo. Habrá revancha";
inline constexpr std::string_view kMiedo =
    "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está "
    "diciendo?";

// The hidden reveal.
inline constexpr std::string_view kClaveTrucos = "go fish";

}  // namespace olvenca::textos
