/*
 * Turns cell descriptions, or the status and message texts, into one Spanish sentence.
 * ResumenDeLinea first groups equal descriptions with their positions, then words each group
 * through Parte and Lista. Matching is by exact text, so if the cells' wording changes, the
 * strings here must change with it.
 */
#include "ui/Resumen.h"

#include <QStringList>
#include <vector>

namespace olvenca::ui {

namespace {

const QString& SinDisparar() {
    static const QString texto = QStringLiteral("Sin disparar");
    return texto;
}

// A cell's description as part of a sentence: water and a plain hit by their
// word alone, anything else with what it shows.
QString Parte(const QString& descripcion) {
    if (descripcion == QStringLiteral("Agua, muestra .")) {
        return QStringLiteral("agua");
    }
    if (descripcion == QStringLiteral("Tocado, muestra X")) {
        return QStringLiteral("tocado");
    }
    // The empty check comes first because front() needs at least one character.
    return descripcion.isEmpty() ? descripcion : descripcion.front().toLower() + descripcion.mid(1);
}

// "4", "1 y 4", "1, 4 y 6".
QString Lista(const std::vector<int>& lugares) {
    QString lista;
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        if (i > 0) {
            // For 1, 4, 6 the comma goes before 4 and " y " before 6, the last.
            lista += i + 1 == lugares.size() ? QStringLiteral(" y ") : QStringLiteral(", ");
        }
        lista += QString::number(lugares[i]);
    }
    return lista;
}

}  // namespace

QString ResumenDeLinea(const QString& cabeza, const std::array<QString, kLado>& celdas) {
    struct Grupo {
        QString descripcion;
        std::vector<int> lugares;
    };
    std::vector<Grupo> grupos;
    bool resto = false;
    for (int k = 0; k < kLado; ++k) {
        const QString& descripcion = celdas[static_cast<std::size_t>(k)];
        // Only the bare text is skipped; "Sin disparar, muestra 3" differs and gets its own group.
        if (descripcion == SinDisparar()) {
            resto = true;
            continue;
        }
        auto grupo = grupos.begin();
        // A linear search, at most ten groups, keeps them in order of first appearance.
        while (grupo != grupos.end() && grupo->descripcion != descripcion) {
            ++grupo;
        }
        if (grupo == grupos.end()) {
            // Positions count from 0, so the first cell is read as 0.
            grupos.push_back({descripcion, {k}});
        } else {
            grupo->lugares.push_back(k);
        }
    }
    // No groups means every cell was skipped, so "el resto" would have nothing before it.
    if (grupos.empty()) {
        return cabeza + QStringLiteral(": todo sin disparar");
    }
    QStringList partes;
    for (const Grupo& grupo : grupos) {
        partes.append(Parte(grupo.descripcion) + QStringLiteral(" en ") + Lista(grupo.lugares));
    }
    if (resto) {
        partes.append(QStringLiteral("el resto sin disparar"));
    }
    return cabeza + QStringLiteral(": ") + partes.join(QStringLiteral("; "));
}

QString LineasDeEstado(const QString& estado, const QString& mensajes) {
    const auto linea = [](const QString& nombre, const QString& texto) {
        // Text of spaces alone counts as empty.
        return texto.trimmed().isEmpty() ? nombre + QStringLiteral(" vacía")
                                         : nombre + QStringLiteral(": ") + texto.trimmed();
    };
    return linea(QStringLiteral("Línea de estado"), estado) + QStringLiteral(". ") +
           linea(QStringLiteral("Línea de mensajes"), mensajes);
}

}  // namespace olvenca::ui
