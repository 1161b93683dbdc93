#include "engine/Partida.h"

#include "engine/AreaLibre.h"
#include "engine/MientrasDure.h"
#include "engine/Reglas.h"
#include "engine/Textos.h"
#include "engine/Version.h"
#include "runtime/Numeros.h"

namespace olvenca {

using namespace reglas;

namespace {

constexpr int kUltimaFilaVerticalMaquina = 8;  // the computer's vertical ships never reach row 9

bool IndiceValido(int indice) {
    return indice >= 0 && indice < kCeldas;
}
bool OpcionValida(int n) {
    return n >= 1 && n <= kBarcosPorFlota;
}

// After placing size n, the sizes are tried in the order 2, 3, 4, 5 with n
// replaced by 1.
std::array<int, 4> OrdenDeEleccion(int n) {
    std::array<int, 4> orden{2, 3, 4, 5};
    for (int& k : orden) {
        if (k == n) {
            k = 1;
        }
    }
    return orden;
}

}  // namespace

Partida::Partida(Vista& vista, FuenteAleatoria& azar, BombaDeEventos& eventos)
    : vista_(vista), azar_(azar), eventos_(eventos) {}

// ---- Pushing the engine's copy of the window --------------------------------

void Partida::PonerCeldaGrilla(Grilla grilla, int indice, std::string_view texto,
                               ColorCelda color) {
    auto& celda = (grilla == Grilla::Maquina ? e_.grillaMaquina
                                             : e_.grillaJugador)[static_cast<std::size_t>(indice)];
    // A push that would change nothing is skipped: a new game and the reveal
    // go over every cell, and many stay as they are.
    if (celda.texto == texto && celda.color == color) {
        return;
    }
    celda.texto = texto;
    celda.color = color;
    vista_.PonerCelda(grilla, indice, texto, color);
}

// Status and message pushes that change nothing are skipped as cell pushes
// are: Timer1 writes the same status every second while the player places.
// Equal texts are equal by value; the same constant, the usual case, is
// found without reading its characters.
void Partida::PonerEstado(std::string_view texto) {
    if (texto.size() == e_.textoEstado.size() &&
        (texto.data() == e_.textoEstado.data() || texto == e_.textoEstado)) {
        return;
    }
    e_.textoEstado = texto;
    vista_.PonerEstado(texto);
}

void Partida::PonerMensaje(std::string_view texto) {
    if (e_.textoMensajes == texto) {
        return;
    }
    e_.textoMensajes = texto;
    vista_.PonerMensaje(e_.textoMensajes);
}

// A shot's message always differs from the one shown: the line is empty, or
// holds the computer's announcement without a cell.
// @pre fila and columna lie in 0..9: one digit each.
void Partida::PonerTiro(std::string_view prefijo, int fila, int columna) {
    e_.textoMensajes.assign(prefijo).append(
        {static_cast<char>('0' + fila), ',', static_cast<char>('0' + columna)});
    vista_.PonerMensaje(e_.textoMensajes);
}

void Partida::PonerReloj(Reloj reloj, bool activo) {
    e_.relojActivo[Lugar(reloj)] = activo;
    vista_.PonerReloj(reloj, activo);
}

void Partida::PonerCasilla(Casilla casilla, bool habilitada) {
    e_.casillaHabilitada[Lugar(casilla)] = habilitada;
    vista_.PonerCasilla(casilla, habilitada);
}

void Partida::Avisar(std::string_view texto, EstiloMensaje estilo, std::string_view titulo) {
    const MientrasDure abierto(avisoAbierto_);
    vista_.Avisar(texto, estilo, titulo);
}

void Partida::ElegirOpcion(int k) {
    for (int n = 1; n <= kBarcosPorFlota; ++n) {
        e_.opcionElegida[static_cast<std::size_t>(n - 1)] = n == k;
    }
    vista_.PonerOpcion(k, e_.opcionHabilitada[static_cast<std::size_t>(k - 1)], true);
    e_.tamanoBarco = static_cast<std::int16_t>(k);
}

// ---- Loading ----------------------------------------------------------------

void Partida::Cargar() {
    vista_.PonerTitulo(std::string(textos::kPrefijoTitulo) + TextoSinEspacio(kVersion.mayor) + "." +
                       TextoSinEspacio(kVersion.menor));
    azar_.SembrarAleatorio();
    e_.tamanoBarco = 1;
    e_.turno = kSinTurno;
    PonerReloj(Reloj::Timer1, true);
    e_.finDelJuego = false;
}

// ---- The player's fleet -----------------------------------------------------

void Partida::ElegirTamano(int n) {
    // A disabled option can't be chosen in the window; refusing it here keeps
    // the fleet at one ship of each size whatever the caller does.
    if (!OpcionValida(n) || !e_.opcionHabilitada[static_cast<std::size_t>(n - 1)]) {
        return;
    }
    e_.tamanoBarco = static_cast<std::int16_t>(n);
    for (int k = 1; k <= kBarcosPorFlota; ++k) {
        e_.opcionElegida[static_cast<std::size_t>(k - 1)] = k == n;
    }
}

void Partida::UbicarBarco(int indice) {
    if (!IndiceValido(indice) || e_.barcosPuestos == kBarcosPorFlota) {
        return;
    }
    const int fila = indice / kLado;
    const int columna = indice % kLado;
    const int tamano = e_.tamanoBarco;
    if (ColocarBarcoJugador(fila, columna, vista_.LeerCasilla(Casilla::Horizontal))) {
        PasarEleccion(tamano);
    }
    if (e_.barcosPuestos >= kBarcosPorFlota) {
        PonerEstado(textos::kTuTurno);
        e_.turno = kTurnoDelJugador;
    }
}

bool Partida::ColocarBarcoJugador(int fila, int columna, bool horizontal) {
    const std::int16_t tamano = e_.tamanoBarco;
    const int ultima = (horizontal ? columna : fila) + tamano - 1;
    if (tamano < 1 || ultima >= kLado) {
        Avisar(textos::kBarcoNoEntra, EstiloMensaje::MbIconError, textos::kTituloOlvenca);
        return false;
    }
    const auto f = static_cast<std::uint8_t>(fila);
    const auto c = static_cast<std::uint8_t>(columna);
    const bool libre = horizontal ? AreaLibreHorizontal(e_.tableroJugador, tamano, f, c)
                                  : AreaLibreVertical(e_.tableroJugador, tamano, f, c);
    if (!libre) {
        Avisar(textos::kBarcoMalUbicado, EstiloMensaje::MbIconError, textos::kTituloOlvenca);
        return false;
    }
    // The right grid shows the board: while the fleet is placed, it differs
    // only in the cells of the new ship.
    const std::string texto = TextoConEspacio(tamano);
    for (int k = 0; k < tamano; ++k) {
        const int i = horizontal ? fila * kLado + columna + k : (fila + k) * kLado + columna;
        e_.tableroJugador.Poner(i / kLado, i % kLado, texto);
        PonerCeldaGrilla(Grilla::Jugador, i, texto,
                         e_.grillaJugador[static_cast<std::size_t>(i)].color);
    }
    return true;
}

void Partida::PasarEleccion(int n) {
    const auto lugar = static_cast<std::size_t>(n - 1);
    e_.opcionHabilitada[lugar] = false;
    e_.opcionElegida[lugar] = false;
    vista_.PonerOpcion(n, false, false);
    ++e_.barcosPuestos;
    for (const int k : OrdenDeEleccion(n)) {
        if (e_.opcionHabilitada[static_cast<std::size_t>(k - 1)]) {
            ElegirOpcion(k);
            return;
        }
    }
}

// ---- The computer's fleet ---------------------------------------------------

int Partida::Sortear(double escala) {
    return Redondear(escala * azar_.Aleatorio());
}

void Partida::EsperarFlota() {
    // A tick of a stopped timer, or one that the placement's own event
    // processing delivers, must not start a second placement; one that comes
    // while a box is open would change the window behind it.
    if (!e_.relojActivo[Lugar(Reloj::Timer1)] || ubicandoFlota_ || avisoAbierto_) {
        return;
    }
    if (e_.barcosPuestos < kBarcosPorFlota) {
        PonerEstado(textos::kUbiqueLosBarcos);
        return;
    }
    if (!e_.flotaMaquinaUbicada && !UbicarFlotaMaquina()) {
        return;  // a new game began inside the search; its own wait goes on
    }
    PonerReloj(Reloj::Timer1, false);
    PonerCasilla(Casilla::Horizontal, false);
}

bool Partida::UbicarFlotaMaquina() {
    const MientrasDure buscando(ubicandoFlota_);
    const std::uint64_t partida = numeroPartida_;

    PonerCasilla(Casilla::VerTamanos, false);
    e_.tableroMaquina.Vaciar();
    for (std::int16_t tamano = kBarcosPorFlota; tamano >= 1; --tamano) {
        for (bool puesto = false; !puesto;) {
            eventos_.ProcesarEventos();
            if (numeroPartida_ != partida) {
                return false;
            }
            const auto fila = static_cast<std::uint8_t>(Sortear(9));
            const auto columna = static_cast<std::uint8_t>(Sortear(9));
            const auto orientacion = static_cast<std::uint8_t>(Sortear(1));
            if (orientacion == 1) {
                puesto = columna + tamano - 1 < kLado &&
                         AreaLibreHorizontal(e_.tableroMaquina, tamano, fila, columna);
                for (int k = 0; puesto && k < tamano; ++k) {
                    e_.tableroMaquina.Poner(fila, columna + k, TextoConEspacio(tamano));
                }
            } else {
                puesto = fila + tamano - 1 <= kUltimaFilaVerticalMaquina &&
                         AreaLibreVertical(e_.tableroMaquina, tamano, fila, columna);
                for (int k = 0; puesto && k < tamano; ++k) {
                    e_.tableroMaquina.Poner(fila + k, columna, TextoSinEspacio(tamano));
                }
            }
        }
    }
    e_.flotaMaquinaUbicada = true;
    return true;
}

// ---- The player's shot ------------------------------------------------------

void Partida::Disparar(int indice) {
    if (!IndiceValido(indice)) {
        return;
    }
    // Until the computer's fleet stands complete a click is no shot: a miss
    // there could later get a ship placed under it.
    if (e_.turno == kTurnoDelJugador && e_.flotaMaquinaUbicada) {
        const int fila = indice / kLado;
        const int columna = indice % kLado;
        PonerTiro(textos::kTuTiroFue, fila, columna);
        const std::string& blanco = e_.tableroMaquina.Leer(fila, columna);
        if (!blanco.empty()) {
            Avisar(textos::kLeDiste, EstiloMensaje::MbOk, textos::kTituloLeDiste);
            PonerCeldaGrilla(
                Grilla::Maquina, indice,
                vista_.LeerCasilla(Casilla::VerTamanos) ? std::string_view(blanco) : "X",
                ColorCelda::Rojo);
            ++e_.aciertosJugador;
            const double tamano = ValorNumerico(blanco);
            bool hundido = tamano == 1.0;
            if (TieneContador(tamano)) {
                auto& golpes = e_.golpesEnMaquina[static_cast<std::size_t>(tamano) - 2];
                ++golpes;
                hundido = golpes == tamano;
            }
            if (hundido) {
                Avisar(textos::kLoHundiste, EstiloMensaje::MbOk, textos::kTituloLaMaquinaTeHabla);
            }
            e_.tableroMaquina.Poner(fila, columna, {});
        } else {
            PonerCeldaGrilla(Grilla::Maquina, indice, ".", ColorCelda::Azul);
        }
        e_.turno = kSinTurno;
        PonerReloj(Reloj::Timer2, true);
    }
    if (e_.aciertosJugador == kAciertosParaGanar) {
        PonerReloj(Reloj::Timer2, false);
        e_.finDelJuego = true;
        Avisar(textos::kHePerdido, EstiloMensaje::MbIconInformation, textos::kTituloHasGanado);
    }
}

// ---- New game and exit ------------------------------------------------------

void Partida::Reiniciar() {
    // Any search this call interrupts sees the new number and gives up.
    ++numeroPartida_;

    PonerCasilla(Casilla::Horizontal, true);
    PonerCasilla(Casilla::VerTamanos, true);
    e_.barcosPuestos = 0;
    e_.tableroMaquina.Vaciar();
    e_.tableroJugador.Vaciar();
    e_.flotaMaquinaUbicada = false;
    e_.turno = kSinTurno;
    e_.pasoMaquina = 0;
    e_.tirosMaquina = 0;
    e_.cazando = false;
    e_.fallosCazando = 0;
    e_.golpesEnMaquina = {};
    e_.golpesEnJugador = {};
    e_.historialTiros = {};
    e_.aciertosMaquina = 0;
    e_.aciertosJugador = 0;
    PonerReloj(Reloj::Timer2, false);

    Avisar(e_.finDelJuego ? textos::kRevancha : textos::kMiedo, EstiloMensaje::MbOk,
           textos::kTituloComputadora);

    for (int i = 0; i < kCeldas; ++i) {
        PonerCeldaGrilla(Grilla::Maquina, i, {}, ColorCelda::Menu);
        PonerCeldaGrilla(Grilla::Jugador, i, {}, ColorCelda::Menu);
    }
    e_.opcionHabilitada[0] = true;
    vista_.PonerOpcion(1, true, e_.opcionElegida[0]);
    PonerMensaje({});
    PonerEstado({});
    for (int n = 2; n <= kBarcosPorFlota; ++n) {
        const auto lugar = static_cast<std::size_t>(n - 1);
        e_.opcionHabilitada[lugar] = true;
        vista_.PonerOpcion(n, true, e_.opcionElegida[lugar]);
    }
    ElegirOpcion(1);
    PonerReloj(Reloj::Timer1, true);
    e_.finDelJuego = false;
}

void Partida::Salir() {
    vista_.Terminar();
}

// ---- The hidden reveal ------------------------------------------------------

void Partida::MostrarMenuTrucos() {
    vista_.PonerMenuTrucos(true);
}

void Partida::PedirClave() {
    vista_.PonerClave(true);
}

void Partida::RevelarFlota() {
    if (vista_.LeerClave() != textos::kClaveTrucos) {
        return;
    }
    for (int i = 0; i < kCeldas; ++i) {
        const auto& celda = e_.grillaMaquina[static_cast<std::size_t>(i)];
        if (celda.texto.empty()) {
            PonerCeldaGrilla(Grilla::Maquina, i, e_.tableroMaquina.Leer(i / kLado, i % kLado),
                             celda.color);
        }
    }
    vista_.PonerClave(false);
}

}  // namespace olvenca
