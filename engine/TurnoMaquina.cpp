// The computer's turn: its four steps, the choice of its target and the hunt
// around its last hit.
#include "engine/MientrasDure.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Textos.h"
#include "runtime/Numeros.h"

namespace olvenca {

using namespace reglas;

void Partida::TurnoMaquina() {
    // A tick of a stopped timer, or one that arrives while a turn's step is
    // still running (from its target search or from behind one of its boxes),
    // does nothing: the step after it would come before this one is done.
    if (!e_.relojActivo[Lugar(Reloj::Timer2)] || turnoEnCurso_) {
        return;
    }
    const MientrasDure enCurso(turnoEnCurso_);
    ++e_.pasoMaquina;
    PonerEstado(textos::kMiTurno);
    switch (e_.pasoMaquina) {
        case 1:
            PonerMensaje(textos::kMiTiroEs);
            if (e_.tirosMaquina <= kCeldas) {
                ++e_.tirosMaquina;
            }
            break;
        case 2:
            if (!DispararMaquina()) {
                return;  // a new game began inside the search
            }
            break;
        case 4:
            PonerReloj(Reloj::Timer2, false);
            e_.turno = kTurnoDelJugador;
            PonerEstado(textos::kTuTurno);
            PonerMensaje({});
            e_.pasoMaquina = 0;
            break;
        default:
            break;
    }
    if (e_.aciertosMaquina == kAciertosParaGanar) {
        PonerReloj(Reloj::Timer2, false);
        e_.finDelJuego = true;
        Avisar(textos::kTeGane, EstiloMensaje::MbIconInformation, textos::kTituloLoser);
    }
}

// The earlier shots of this game are the cells of the right grid that show a
// hit or a miss: each shot paints its cell before the next target is chosen.
bool Partida::YaDisparado(int fila, int columna) const {
    const ColorCelda color =
        e_.grillaJugador[static_cast<std::size_t>(fila * kLado + columna)].color;
    return color == ColorCelda::Rojo || color == ColorCelda::Azul;
}

bool Partida::CazaSinSalida() const {
    for (int df = -1; df <= 1; ++df) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int fila = e_.ultimaFila + df;
            const int columna = e_.ultimaColumna + dc;
            if (DentroDeLaGrilla(fila, columna) && !YaDisparado(fila, columna)) {
                return false;
            }
        }
    }
    return true;
}

Partida::Busqueda Partida::ElegirBlanco(int& fila, int& columna) {
    const std::uint64_t partida = numeroPartida_;

    // Every cell fired at already: nothing is left to choose.
    if (e_.tirosMaquina > kCeldas) {
        return Busqueda::SinBlanco;
    }
    for (;;) {
        eventos_.ProcesarEventos();
        if (numeroPartida_ != partida) {
            return Busqueda::Abandonada;
        }
        // When the whole square around the last hit has been fired at, the
        // hunt can't go on; that shot is drawn as at the normal level.
        const bool alto = vista_.LeerCasilla(Casilla::DificultadAlta);
        if (alto && e_.cazando && !CazaSinSalida()) {
            do {
                eventos_.ProcesarEventos();
                if (numeroPartida_ != partida) {
                    return Busqueda::Abandonada;
                }
                fila = Sortear(2) + e_.ultimaFila - 1;
                columna = Sortear(2) + e_.ultimaColumna - 1;
            } while (!DentroDeLaGrilla(fila, columna));
        } else {
            fila = Sortear(9);
            columna = Sortear(9);
        }
        if (!YaDisparado(fila, columna)) {
            return Busqueda::Elegido;
        }
    }
}

bool Partida::DispararMaquina() {
    int fila = 0;
    int columna = 0;
    switch (ElegirBlanco(fila, columna)) {
        case Busqueda::Abandonada:
            return false;
        case Busqueda::SinBlanco:
            return true;
        case Busqueda::Elegido:
            break;
    }
    e_.historialTiros[e_.tirosMaquina] =
        Tiro{static_cast<std::uint8_t>(fila), static_cast<std::uint8_t>(columna)};
    PonerTiro(textos::kMiTiroEs, fila, columna);

    const int indice = fila * kLado + columna;
    const std::string blanco = e_.grillaJugador[static_cast<std::size_t>(indice)].texto;
    if (!blanco.empty()) {
        Avisar(textos::kTeDi, EstiloMensaje::MbIconWarning, textos::kTituloLaMaquinaDice);
        const double tamano = ValorNumerico(blanco);
        if (tamano == 1.0) {
            Avisar(textos::kTeLoHundi, EstiloMensaje::MbOk, textos::kTituloLaMaquinaTeHabla);
            ++e_.aciertosMaquina;
        } else if (TieneContador(tamano)) {
            auto& golpes = e_.golpesEnJugador[static_cast<std::size_t>(tamano) - 2];
            ++golpes;
            ++e_.aciertosMaquina;
            e_.cazando = true;
            e_.ultimaColumna = static_cast<std::int16_t>(columna);
            e_.ultimaFila = static_cast<std::int16_t>(fila);
            if (golpes == tamano) {
                Avisar(textos::kTeLoHundi, EstiloMensaje::MbOk, textos::kTituloLaMaquinaTeHabla);
                e_.cazando = false;
                // Sinking the ship of size 5 keeps the miss count for the next hunt.
                if (tamano != 5.0) {
                    e_.fallosCazando = 0;
                }
            }
        }
        PonerCeldaGrilla(Grilla::Jugador, indice, "H" + blanco, ColorCelda::Rojo);
    } else {
        e_.textoMensajes.append(textos::kLeErre);
        vista_.PonerMensaje(e_.textoMensajes);
        PonerCeldaGrilla(Grilla::Jugador, indice, ".", ColorCelda::Azul);
        if (e_.cazando) {
            ++e_.fallosCazando;
            if (e_.fallosCazando > 5) {
                e_.fallosCazando = 0;
                e_.cazando = false;
            }
        }
    }
    return true;
}

}  // namespace olvenca
