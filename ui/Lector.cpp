#include "ui/Lector.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "engine/Textos.h"

namespace olvenca::ui {

namespace {

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

bool EsSinDisparar(const VistaDeCelda& celda) {
    return (celda.color == ColorCelda::Inicial || celda.color == ColorCelda::Menu) &&
           celda.texto.trimmed().isEmpty();
}

// A cell's state as part of a sentence: water and a plain hit by their word
// alone, anything else with what it shows.
QString Parte(const VistaDeCelda& celda) {
    const QString visible = celda.texto.trimmed();
    if (celda.color == ColorCelda::Azul && visible == QStringLiteral(".")) {
        return QStringLiteral("agua");
    }
    if (celda.color == ColorCelda::Rojo && visible == QStringLiteral("X")) {
        return QStringLiteral("tocado");
    }
    const QString estado = EstadoDeCelda(celda);
    return estado.front().toLower() + estado.mid(1);
}

// "4", "1 y 4", "1, 4 y 6".
QString Lista(const std::vector<int>& lugares) {
    QString lista;
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        if (i > 0) {
            lista += i + 1 == lugares.size() ? QStringLiteral(" y ") : QStringLiteral(", ");
        }
        lista += QString::number(lugares[i]);
    }
    return lista;
}

bool MismaLinea(Fuente a, Fuente b) {
    const auto linea = [](Fuente f) { return f == Fuente::TiroPropio ? Fuente::Mensajes : f; };
    return (a == Fuente::Estado || a == Fuente::Mensajes || a == Fuente::TiroPropio ||
            a == Fuente::Tamano) &&
           linea(a) == linea(b);
}

// The computer's shot in the message line, "Mi tiro es: 7,2" and then
// "Mi tiro es: 7,2. Le erré", said as "7 2" and "7 2, agua": row and column,
// and a miss in the grid's own word. It comes right after the player's own
// result, and the computer's turn has no more than two seconds to tell it.
std::optional<QString> TiroDeLaMaquina(std::string_view texto) {
    if (!texto.starts_with(textos::kMiTiroEs)) {
        return std::nullopt;
    }
    std::string_view lugar = texto.substr(textos::kMiTiroEs.size());
    const bool errado = lugar.ends_with(textos::kLeErre);
    if (errado) {
        lugar.remove_suffix(textos::kLeErre.size());
    }
    return Texto(lugar).replace(QLatin1Char(','), QLatin1Char(' ')) +
           (errado ? QStringLiteral(", agua") : QString());
}

}  // namespace

QString LugarDeCelda(Grilla grilla, int indice) {
    return QStringLiteral("%1, fila %2, columna %3")
        .arg(grilla == Grilla::Maquina ? QStringLiteral("Mis barcos")
                                       : QStringLiteral("Tus barcos"))
        .arg(indice / kLado)
        .arg(indice % kLado);
}

QString EstadoDeCelda(const VistaDeCelda& celda) {
    QString estado;
    switch (celda.color) {
        case ColorCelda::Rojo:
            estado = QStringLiteral("Tocado");
            break;
        case ColorCelda::Azul:
            estado = QStringLiteral("Agua");
            break;
        case ColorCelda::Inicial:
        case ColorCelda::Menu:
            estado = QStringLiteral("Sin disparar");
            break;
    }
    const QString visible = celda.texto.trimmed();
    if (!visible.isEmpty()) {
        estado += QStringLiteral(", muestra ") + visible;
    }
    return estado;
}

QString DichoDeCelda(Grilla grilla, int indice, const QString& estado, bool conGrilla) {
    const QString dicho = estado + QStringLiteral(", ") + DichoDeVuelta(indice);
    if (!conGrilla) {
        return dicho;
    }
    return (grilla == Grilla::Maquina ? QStringLiteral("Mis barcos, ")
                                      : QStringLiteral("Tus barcos, ")) +
           dicho.front().toLower() + dicho.mid(1);
}

QString DichoDeVuelta(int indice) {
    return QStringLiteral("%1 %2").arg(indice / kLado).arg(indice % kLado);
}

QString TextoDeCelda(const QString& nombre, const QString& estado) {
    return QStringLiteral("%1. %2").arg(nombre, estado);
}

QString ResumenDeLinea(const QString& cabeza, const std::array<VistaDeCelda, kLado>& celdas) {
    struct Grupo {
        QString parte;
        std::vector<int> lugares;
    };
    std::vector<Grupo> grupos;
    bool resto = false;
    for (int k = 0; k < kLado; ++k) {
        const VistaDeCelda& celda = celdas[static_cast<std::size_t>(k)];
        if (EsSinDisparar(celda)) {
            resto = true;
            continue;
        }
        const QString parte = Parte(celda);
        auto grupo = grupos.begin();
        while (grupo != grupos.end() && grupo->parte != parte) {
            ++grupo;
        }
        if (grupo == grupos.end()) {
            grupos.push_back({parte, {k}});
        } else {
            grupo->lugares.push_back(k);
        }
    }
    if (grupos.empty()) {
        return cabeza + QStringLiteral(": todo sin disparar");
    }
    QStringList partes;
    for (const Grupo& grupo : grupos) {
        partes.append(grupo.parte + QStringLiteral(" en ") + Lista(grupo.lugares));
    }
    if (resto) {
        partes.append(QStringLiteral("el resto sin disparar"));
    }
    return cabeza + QStringLiteral(": ") + partes.join(QStringLiteral("; "));
}

QString LineasDeEstado(const QString& estado, const QString& mensajes) {
    const auto linea = [](const QString& nombre, const QString& texto) {
        return texto.trimmed().isEmpty() ? nombre + QStringLiteral(" vacía")
                                         : nombre + QStringLiteral(": ") + texto.trimmed();
    };
    return linea(QStringLiteral("Línea de estado"), estado) + QStringLiteral(". ") +
           linea(QStringLiteral("Línea de mensajes"), mensajes);
}

QString Frase(const std::vector<Dicho>& dichos, bool antesDeCuadro) {
    std::vector<Dicho> frase;
    for (const Dicho& dicho : dichos) {
        const QString texto = dicho.texto.trimmed();
        if (texto.isEmpty()) {
            continue;
        }
        auto igual = frase.begin();
        while (igual != frase.end() && !MismaLinea(igual->fuente, dicho.fuente)) {
            ++igual;
        }
        if (igual != frase.end()) {
            *igual = {dicho.fuente, texto};
        } else if (frase.empty() || frase.back().texto != texto) {
            frase.push_back({dicho.fuente, texto});
        }
    }
    const bool resultado = antesDeCuadro || std::any_of(frase.begin(), frase.end(), [](auto& d) {
                               return d.fuente == Fuente::Celda;
                           });
    QString texto;
    for (const Dicho& dicho : frase) {
        if (dicho.fuente == Fuente::TiroPropio && resultado) {
            continue;
        }
        if (!texto.isEmpty()) {
            texto += QLatin1Char(' ');
        }
        texto += dicho.texto;
        if (!dicho.texto.endsWith(QLatin1Char('.'))) {
            texto += QLatin1Char('.');
        }
    }
    return texto;
}

QString Teclas() {
    return QStringLiteral(
        "Teclas: F6 grillas, F2 todas las teclas, F1 ayuda, F8 evolución, F12 autor, F4 salir, "
        "Alt menú Reiniciar.");
}

QString TodasLasTeclas() {
    return QStringLiteral(
        "F6 lleva a la grilla Tus barcos, otra vez F6 a Mis barcos, otra vez de vuelta; las "
        "flechas mueven la celda, Inicio y Fin van a la primera y la última columna, Re Pág y "
        "Av Pág a la primera y la última fila; Espacio o Intro ubica el barco o dispara; en "
        "una grilla, F lee la fila, C la columna y E las líneas de estado y mensajes; Escape "
        "vuelve; Tab recorre los controles; Alt abre el menú: Archivo, con Reiniciar y Salir, "
        "y Ayuda; F1 ayuda, F8 evolución, F12 acerca del autor, F4 sale; F2 dice esta lista.");
}

QString Lector::Descripcion() const {
    if (enGrilla_) {
        return {};
    }
    const bool colocando = estado_.isEmpty() || estado_ == Texto(textos::kUbiqueLosBarcos);
    return colocando ? Texto(textos::kUbiqueLosBarcos) + QStringLiteral(". ") + Teclas() : Teclas();
}

std::optional<Dicho> Lector::PonerLinea(Linea linea, std::string_view texto) {
    // Each push of it is a shot, also at the cell of the last one.
    if (linea == Linea::Mensajes && texto.starts_with(textos::kTuTiroFue)) {
        mensajes_ = Texto(texto);
        turnoDeLaMaquina_ = true;
        return Dicho{Fuente::TiroPropio, mensajes_};
    }
    // The same text again is nothing new to tell.
    if (Texto(texto) == (linea == Linea::Estado ? estado_ : mensajes_)) {
        return std::nullopt;
    }
    if (linea == Linea::Estado) {
        estado_ = Texto(texto);
        if (texto == textos::kMiTurno) {
            // Told by the computer's shot that follows.
            turnoDeLaMaquina_ = true;
            return std::nullopt;
        }
        turnoDeLaMaquina_ = false;  // the player's turn, the placement, a new game
        const bool primero = !std::exchange(empezado_, true);
        if (primero && texto == textos::kUbiqueLosBarcos && !enGrilla_) {
            return std::nullopt;
        }
        return Dicho{Fuente::Estado, estado_};
    }
    mensajes_ = Texto(texto);
    if (texto == textos::kMiTiroEs) {
        return std::nullopt;  // the target is not known yet
    }
    if (const std::optional<QString> tiro = TiroDeLaMaquina(texto)) {
        return Dicho{Fuente::Mensajes, *tiro};
    }
    return Dicho{Fuente::Mensajes, mensajes_};
}

std::optional<Dicho> Lector::PonerCelda(Grilla grilla, int indice, std::string_view texto,
                                        ColorCelda color, bool bajoElCursor) {
    VistaDeCelda& celda =
        grillas_[grilla == Grilla::Maquina ? 0 : 1][static_cast<std::size_t>(indice)];
    const QString antes = EstadoDeCelda(celda);
    celda = {Texto(texto), color};
    const QString ahora = EstadoDeCelda(celda);
    if (!bajoElCursor || ahora == antes) {
        return std::nullopt;
    }
    return Dicho{Fuente::Celda, ahora};
}

void Lector::Enfocar(std::optional<Grilla> grilla, int indice) {
    grillaNueva_ = grilla.has_value() && grilla != grillaDelFoco_;
    vuelta_ = grilla.has_value() && grilla == grillaDelFoco_ && indice == celdaDelFoco_;
    grillaDelFoco_ = grilla;
    celdaDelFoco_ = grilla ? indice : -1;
    enGrilla_ = grilla.has_value();
}

QString Lector::AlEnfocar(Grilla grilla, int indice) const {
    const bool enfocada = grillaDelFoco_ == grilla && celdaDelFoco_ == indice;
    if (enfocada && vuelta_) {
        return DichoDeVuelta(indice);
    }
    return DichoDeCelda(grilla, indice, Estado(grilla, indice), enfocada && grillaNueva_);
}

QString Lector::Estado(Grilla grilla, int indice) const {
    return EstadoDeCelda(De(grilla)[static_cast<std::size_t>(indice)]);
}

Dicho Lector::ElegirTamano(int n) {
    return {Fuente::Tamano, QStringLiteral("Barco %1").arg(n)};
}

void Lector::Avisar(std::string_view texto) {
    if (texto == textos::kHePerdido || texto == textos::kTeGane) {
        turnoDeLaMaquina_ = false;
    }
}

std::optional<Dicho> Lector::Pulsar() const {
    if (!turnoDeLaMaquina_) {
        return std::nullopt;
    }
    return Dicho{Fuente::Pedido, QStringLiteral("Es mi turno")};
}

QString Lector::Fila(Grilla grilla, int indice) const {
    const int fila = indice / kLado;
    std::array<VistaDeCelda, kLado> linea;
    for (int k = 0; k < kLado; ++k) {
        linea[static_cast<std::size_t>(k)] = De(grilla)[static_cast<std::size_t>(fila * kLado + k)];
    }
    return ResumenDeLinea(QStringLiteral("Fila %1").arg(fila), linea);
}

QString Lector::Columna(Grilla grilla, int indice) const {
    const int columna = indice % kLado;
    std::array<VistaDeCelda, kLado> linea;
    for (int k = 0; k < kLado; ++k) {
        linea[static_cast<std::size_t>(k)] =
            De(grilla)[static_cast<std::size_t>(k * kLado + columna)];
    }
    return ResumenDeLinea(QStringLiteral("Columna %1").arg(columna), linea);
}

QString Lector::Lineas() const {
    return LineasDeEstado(estado_, mensajes_);
}

}  // namespace olvenca::ui
