// What assistive technology is told of the game window, in words: each
// cell's name and state, a row or a column in one sentence, the window's
// keys, and which changes of the two lines and of the cells are announced,
// in which words. Plain values in, words out, and no widget: the window
// pushes what it shows and sends what comes back (ui/Form1Lector.cpp).
//
// The words are chosen for a player who listens at the pace of the game:
// each thing once, the news first, nothing that the player knows already.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tablero.h"
#include "engine/Vista.h"

namespace olvenca::ui {

// The two lines of the status bar.
enum class Linea { Estado, Mensajes };

// Where a text to announce comes from.
enum class Fuente {
    Estado,      // the status line
    Mensajes,    // the message line
    TiroPropio,  // the message line telling the player's own shot
    Celda,       // the new state of the cell under the cursor
    Tamano,      // the size of ship the game chose
    Pedido,      // what a key asked for, or the answer to one
};

struct Dicho {
    Fuente fuente;
    QString texto;
};

// What a cell shows: its text as the game pushed it, and its colour.
struct VistaDeCelda {
    QString texto;
    ColorCelda color = ColorCelda::Inicial;
};

// "Mis barcos, fila 3, columna 7": the cell's place, as braille shows it and
// flat review reads it: the grid by its heading, then row and column as the
// digits beside the grid show them.
QString LugarDeCelda(Grilla grilla, int indice);

// "Sin disparar", "Agua, muestra .", "Tocado, muestra X", "Sin disparar,
// muestra 3": whether it was fired at and what it hit, then its text
// without the blank that some ship sizes carry.
QString EstadoDeCelda(const VistaDeCelda& celda);

// What a cell says as it gets the focus, shortest first: its state, then its
// row and column as two digits ("Sin disparar, 0 2"); with the grid's name
// first when the focus comes from elsewhere ("Mis barcos, sin disparar, 3 7").
QString DichoDeCelda(Grilla grilla, int indice, const QString& estado, bool conGrilla);

// What the cell says as the focus comes back to it from a box or another
// window: its row and column alone ("3 7"). The player knows its state, and
// the turn goes on meanwhile.
QString DichoDeVuelta(int indice);

// The cell's text, which braille shows and flat review reads: its place, then
// what it shows ("Mis barcos, fila 3, columna 7. Agua, muestra .").
QString TextoDeCelda(const QString& nombre, const QString& estado);

// "Fila 3: agua en 1 y 4; tocado en 6; el resto sin disparar". `cabeza` names
// the line ("Fila 3", "Columna 7"). Cells that show alike go together, in the
// order of their first cell; the cells without a shot and without a text are
// "el resto".
QString ResumenDeLinea(const QString& cabeza, const std::array<VistaDeCelda, kLado>& celdas);

// The status and message lines as one sentence, each line named.
QString LineasDeEstado(const QString& estado, const QString& mensajes);

// The texts of one announcement as one sentence, in order, each ended by a
// full stop. A newer text of a line, or a newer size, takes the older one's place; a text equal
// to the one before it goes once; the player's own shot goes only when
// nothing else tells its result: neither the state of the cell under the
// cursor nor a box that opens next (`antesDeCuadro`).
QString Frase(const std::vector<Dicho>& dichos, bool antesDeCuadro);

// The keys that are not found by moving, and the key of the whole list.
QString Teclas();
// The whole list, for F2.
QString TodasLasTeclas();

// What the game window tells, from what it shows.
class Lector {
  public:
    // The focus moves, inside the window, to that cell or (with no grid) to
    // another control. A box or another window in between is no move: the
    // focus that comes back from it to the cell it left is no news.
    void Enfocar(std::optional<Grilla> grilla, int indice);
    // What the cell says as it has the focus (DichoDeCelda): the grid's name
    // when the focus came to this cell from outside its grid; its row and
    // column alone when the focus came back to it (DichoDeVuelta).
    QString AlEnfocar(Grilla grilla, int indice) const;

    // The window's own description, which a screen reader speaks as the
    // window gets the focus: nothing in a grid, where the player knows the
    // keys by then; elsewhere the keys, after what to do while the fleet is
    // being placed, so that the first instruction comes first.
    QString Descripcion() const;

    // A line shows a new text: what to announce of it, if anything. The
    // computer's turn is told by its shot alone, the player's shot by its
    // result, and a line that empties says nothing. What to do at the
    // start, the window's description tells outside the grids.
    std::optional<Dicho> PonerLinea(Linea linea, std::string_view texto);

    // A cell shows a new text or colour; `bajoElCursor` when a change of it
    // is to be told at once. Returns the state to announce, if it changed.
    std::optional<Dicho> PonerCelda(Grilla grilla, int indice, std::string_view texto,
                                    ColorCelda color, bool bajoElCursor);
    QString Estado(Grilla grilla, int indice) const;

    // The game chose a size of ship (after a ship is placed, the next one):
    // what to announce.
    static Dicho ElegirTamano(int n);

    // A box opens with that text: the end of a game ends the turns.
    void Avisar(std::string_view texto);

    // Space or Enter on a cell: the answer when it can do nothing because
    // the computer is playing.
    std::optional<Dicho> Pulsar() const;

    // F, C and E on a cell: its row, its column, the two lines.
    QString Fila(Grilla grilla, int indice) const;
    QString Columna(Grilla grilla, int indice) const;
    QString Lineas() const;

  private:
    const std::array<VistaDeCelda, kCeldas>& De(Grilla grilla) const {
        return grillas_[grilla == Grilla::Maquina ? 0 : 1];
    }

    std::array<std::array<VistaDeCelda, kCeldas>, 2> grillas_{};
    QString estado_;
    QString mensajes_;
    // From the player's shot until the turn comes back.
    bool turnoDeLaMaquina_ = false;
    bool enGrilla_ = false;  // whether the keyboard is in a grid
    std::optional<Grilla> grillaDelFoco_;
    int celdaDelFoco_ = -1;
    bool grillaNueva_ = false;
    bool vuelta_ = false;  // the focus came back to the cell it had
    // Some status was shown: the first one the description told already.
    bool empezado_ = false;
};

}  // namespace olvenca::ui
