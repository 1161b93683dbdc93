#include "engine/Partida.h"

#include <utility>

#include "engine/AreaLibre.h"
#include "engine/Textos.h"
#include "engine/Version.h"
#include "runtime/Numeros.h"
#include "runtime/Plataforma.h"

namespace olvenca {

void BombaDelPrograma::ProcesarEventos() {
    olvenca::ProcesarEventos();
}

namespace {

// A row or a column, 0..9, written as TextoSinEspacio writes it: one digit.
char Cifra(int n) {
    return static_cast<char>('0' + n);
}

// The boxes' texts and titles as strings made once: Vista takes strings, and
// most of these are too long for a string's own small buffer, so making them
// at each box would allocate.
struct TextosDeAviso {
    const std::string barcoNoEntra{textos::kBarcoNoEntra};
    const std::string barcoMalUbicado{textos::kBarcoMalUbicado};
    const std::string tituloOlvenca{textos::kTituloOlvenca};
    const std::string leDiste{textos::kLeDiste};
    const std::string tituloLeDiste{textos::kTituloLeDiste};
    const std::string loHundiste{textos::kLoHundiste};
    const std::string tituloLaMaquinaTeHabla{textos::kTituloLaMaquinaTeHabla};
    const std::string hePerdido{textos::kHePerdido};
    const std::string tituloHasGanado{textos::kTituloHasGanado};
    const std::string teGane{textos::kTeGane};
    const std::string tituloLoser{textos::kTituloLoser};
    const std::string teDi{textos::kTeDi};
    const std::string tituloLaMaquinaDice{textos::kTituloLaMaquinaDice};
    const std::string teLoHundi{textos::kTeLoHundi};
    const std::string revancha{textos::kRevancha};
    const std::string miedo{textos::kMiedo};
    const std::string tituloComputadora{textos::kTituloComputadora};
};

const TextosDeAviso& Avisos() {
    static const TextosDeAviso avisos;
    return avisos;
}

constexpr std::uint8_t kTurnoDelJugador = 7;
constexpr std::uint8_t kSinTurno = 0;
constexpr int kAciertosParaGanar = 15;
constexpr int kUltimaFilaVerticalMaquina = 8;  // the computer's vertical ships never reach row 9

bool IndiceValido(int indice) {
    return indice >= 0 && indice < kCeldas;
}
bool OpcionValida(int n) {
    return n >= 1 && n <= kBarcosPorFlota;
}
bool DentroDeLaGrilla(int fila, int columna) {
    return fila >= 0 && fila < kLado && columna >= 0 && columna < kLado;
}

std::size_t Lugar(Casilla casilla) {
    return casilla == Casilla::Horizontal ? 0 : 1;
}
std::size_t Lugar(Reloj reloj) {
    return reloj == Reloj::Timer1 ? 0 : 1;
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

// Sizes 2..5 keep a hit count; size 1 sinks at its one hit.
bool TieneContador(double tamano) {
    return tamano == 2.0 || tamano == 3.0 || tamano == 4.0 || tamano == 5.0;
}

// Sets a flag for the lifetime of a search, a turn or a box, so a re-entrant
// call can tell; puts back what it found.
class MientrasDure {
  public:
    explicit MientrasDure(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
    ~MientrasDure() { bandera_ = antes_; }
    MientrasDure(const MientrasDure&) = delete;
    MientrasDure& operator=(const MientrasDure&) = delete;

  private:
    bool& bandera_;
    bool antes_;
};

}  // namespace

Partida::Partida(Vista& vista, FuenteAleatoria& azar, BombaDeEventos& eventos)
    : vista_(vista), azar_(azar), eventos_(eventos) {}

// ---- Pushing the engine's copy of the window --------------------------------

void Partida::PonerCeldaGrilla(Grilla grilla, int indice, const std::string& texto,
                               ColorCelda color) {
    auto& celda = (grilla == Grilla::Maquina ? e_.grillaMaquina
                                             : e_.grillaJugador)[static_cast<std::size_t>(indice)];
    // A push that would change nothing is skipped: placing a ship refreshes
    // the whole right grid, and most of its cells stay as they are.
    if (celda.texto == texto && celda.color == color) {
        return;
    }
    celda.texto = texto;
    celda.color = color;
    vista_.PonerCelda(grilla, indice, texto, color);
}

// Status and message pushes that change nothing are skipped as cell pushes
// are: Timer1 writes the same status every second while the player places.
// The status texts are constants: compared before any string is made of them.
void Partida::PonerEstado(std::string_view texto) {
    if (e_.textoEstado == texto) {
        return;
    }
    e_.textoEstado.assign(texto);
    vista_.PonerEstado(e_.textoEstado);
}

// Constant messages are compared and copied into the engine's copy, which the
// window reads.
void Partida::PonerMensaje(std::string_view texto) {
    if (e_.textoMensajes == texto) {
        return;
    }
    e_.textoMensajes.assign(texto);
    vista_.PonerMensaje(e_.textoMensajes);
}

// A message built in borrador_ changes places with the engine's copy: neither
// is copied, and borrador_ keeps the old message's capacity for the next one,
// so no message allocates once both have grown.
void Partida::PonerMensajeEscrito() {
    if (e_.textoMensajes == borrador_) {
        return;
    }
    e_.textoMensajes.swap(borrador_);
    vista_.PonerMensaje(e_.textoMensajes);
}

// A shot's message into borrador_: "prefijo" then row and column as "fila,columna".
// @pre both lie in 0..9.
void Partida::EscribirTiro(std::string_view prefijo, int fila, int columna) {
    borrador_.assign(prefijo).append({Cifra(fila), ',', Cifra(columna)});
}

void Partida::PonerReloj(Reloj reloj, bool activo) {
    e_.relojActivo[Lugar(reloj)] = activo;
    vista_.PonerReloj(reloj, activo);
}

void Partida::PonerCasilla(Casilla casilla, bool habilitada) {
    e_.casillaHabilitada[Lugar(casilla)] = habilitada;
    vista_.PonerCasilla(casilla, habilitada);
}

void Partida::Avisar(const std::string& texto, EstiloMensaje estilo, const std::string& titulo) {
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
    vista_.PonerTitulo(textos::kPrefijoTitulo + TextoSinEspacio(kVersion.mayor) + "." +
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
    const bool puesto = ColocarBarcoJugador(fila, columna, vista_.LeerCasilla(Casilla::Horizontal));

    // The right grid shows the board again, after a refusal too.
    for (int i = 0; i < kCeldas; ++i) {
        const auto& celda = e_.grillaJugador[static_cast<std::size_t>(i)];
        PonerCeldaGrilla(Grilla::Jugador, i, e_.tableroJugador.Leer(i / kLado, i % kLado),
                         celda.color);
    }

    if (puesto) {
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
        Avisar(Avisos().barcoNoEntra, EstiloMensaje::MbIconError, Avisos().tituloOlvenca);
        return false;
    }
    const auto f = static_cast<std::uint8_t>(fila);
    const auto c = static_cast<std::uint8_t>(columna);
    const bool libre = horizontal ? AreaLibreHorizontal(e_.tableroJugador, tamano, f, c)
                                  : AreaLibreVertical(e_.tableroJugador, tamano, f, c);
    if (!libre) {
        Avisar(Avisos().barcoMalUbicado, EstiloMensaje::MbIconError, Avisos().tituloOlvenca);
        return false;
    }
    for (int k = 0; k < tamano; ++k) {
        e_.tableroJugador.Poner(horizontal ? fila : fila + k, horizontal ? columna + k : columna,
                                TextoConEspacio(tamano));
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
        EscribirTiro(textos::kTuTiroFue, fila, columna);
        PonerMensajeEscrito();
        const std::string blanco = e_.tableroMaquina.Leer(fila, columna);
        if (!blanco.empty()) {
            Avisar(Avisos().leDiste, EstiloMensaje::MbOk, Avisos().tituloLeDiste);
            PonerCeldaGrilla(Grilla::Maquina, indice,
                             vista_.LeerCasilla(Casilla::VerTamanos) ? blanco : "X",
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
                Avisar(Avisos().loHundiste, EstiloMensaje::MbOk, Avisos().tituloLaMaquinaTeHabla);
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
        Avisar(Avisos().hePerdido, EstiloMensaje::MbIconInformation, Avisos().tituloHasGanado);
    }
}

// ---- The computer's turn ----------------------------------------------------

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
        Avisar(Avisos().teGane, EstiloMensaje::MbIconInformation, Avisos().tituloLoser);
    }
}

bool Partida::YaDisparado(int fila, int columna) const {
    return disparadas_[static_cast<std::size_t>(fila * kLado + columna)];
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
    disparadas_[static_cast<std::size_t>(fila * kLado + columna)] = true;
    EscribirTiro(textos::kMiTiroEs, fila, columna);
    PonerMensajeEscrito();

    const int indice = fila * kLado + columna;
    const std::string blanco = e_.grillaJugador[static_cast<std::size_t>(indice)].texto;
    if (!blanco.empty()) {
        Avisar(Avisos().teDi, EstiloMensaje::MbIconWarning, Avisos().tituloLaMaquinaDice);
        const double tamano = ValorNumerico(blanco);
        if (tamano == 1.0) {
            Avisar(Avisos().teLoHundi, EstiloMensaje::MbOk, Avisos().tituloLaMaquinaTeHabla);
            ++e_.aciertosMaquina;
        } else if (TieneContador(tamano)) {
            auto& golpes = e_.golpesEnJugador[static_cast<std::size_t>(tamano) - 2];
            ++golpes;
            ++e_.aciertosMaquina;
            e_.cazando = true;
            e_.ultimaColumna = static_cast<std::int16_t>(columna);
            e_.ultimaFila = static_cast<std::int16_t>(fila);
            if (golpes == tamano) {
                Avisar(Avisos().teLoHundi, EstiloMensaje::MbOk, Avisos().tituloLaMaquinaTeHabla);
                e_.cazando = false;
                // Sinking the ship of size 5 keeps the miss count for the next hunt.
                if (tamano != 5.0) {
                    e_.fallosCazando = 0;
                }
            }
        }
        PonerCeldaGrilla(Grilla::Jugador, indice, "H" + blanco, ColorCelda::Rojo);
    } else {
        borrador_.assign(e_.textoMensajes).append(textos::kLeErre);
        PonerMensajeEscrito();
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
    disparadas_ = {};
    e_.aciertosMaquina = 0;
    e_.aciertosJugador = 0;
    PonerReloj(Reloj::Timer2, false);

    Avisar(e_.finDelJuego ? Avisos().revancha : Avisos().miedo, EstiloMensaje::MbOk,
           Avisos().tituloComputadora);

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
