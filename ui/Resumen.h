// A whole row or column of a grid in one sentence, for a screen reader: what
// a sighted player takes in at a glance.
#pragma once

#include <QString>
#include <array>

#include "engine/Tablero.h"

namespace olvenca::ui {

// "Fila 3: agua en 1 y 4, tocado en 6, el resto sin disparar". `cabeza` names
// the line ("Fila 3", "Columna 7"); `celdas` are the descriptions of its ten
// cells in order ("Sin disparar", "Agua, muestra .", "Tocado, muestra X",
// "Sin disparar, muestra 3"), as the cells tell them. Cells that read alike go
// together, in the order of their first cell; the cells without a shot and
// without a text are "el resto".
QString ResumenDeLinea(const QString& cabeza, const std::array<QString, kLado>& celdas);

// The status and message lines as one sentence, each line named.
QString LineasDeEstado(const QString& estado, const QString& mensajes);

}  // namespace olvenca::ui
