#include "ui/Controles.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/Colores.h"
#include "ui/Distribucion.h"

namespace olvenca::ui {

namespace {

// Leaves the Disabled group out: setting the role for every group would overwrite its grey.
void PonerTexto(QPalette& paleta, std::uint32_t texto) {
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::WindowText, ColorDePlataforma(texto));
    }
}

}  // namespace

void ColorearTexto(QWidget* control, std::uint32_t texto) {
    QPalette paleta = control->palette();
    PonerTexto(paleta, texto);
    control->setPalette(paleta);
}

void ColorearFondo(QWidget* control, std::uint32_t fondo) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, ColorDePlataforma(fondo));
    control->setPalette(paleta);
}

void Colorear(QWidget* control, std::uint32_t texto, std::uint32_t fondo) {
    ColorearTexto(control, texto);
    ColorearFondo(control, fondo);
    control->setAutoFillBackground(true);
}

void Colorear(QWidget* control, const QPalette& paleta) {
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

QPalette Paleta(const QWidget* padre, std::uint32_t texto, std::uint32_t fondo) {
    QPalette paleta = padre->palette();
    PonerTexto(paleta, texto);
    paleta.setColor(QPalette::Window, ColorDePlataforma(fondo));
    return paleta;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect lugar,
                 Qt::Alignment horizontal, bool partir) {
    auto* etiqueta = Poner(new QLabel(texto, padre), nombre, lugar);
    etiqueta->setAlignment(horizontal | Qt::AlignTop);
    etiqueta->setWordWrap(partir);
    return etiqueta;
}

QWidget* Linea(QWidget* padre, const char* nombre, QRect lugar, std::uint32_t color) {
    auto* linea = Poner(new QWidget(padre), nombre, lugar);
    ColorearFondo(linea, color);
    // A plain QWidget paints no background by itself, so the palette colour alone would leave the
    // line invisible.
    linea->setAutoFillBackground(true);
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linea;
}

// The ends may come in either order, and the extra pixel takes in the end point: (360, 7080) to
// (360, 3480) gives x 24, y 232, width 1 and height 241.
QRect RectDeTrazo(int x1, int y1, int x2, int y2) {
    return QRect(Pixeles(std::min(x1, x2)), Pixeles(std::min(y1, y2)),
                 Pixeles(std::abs(x2 - x1)) + 1, Pixeles(std::abs(y2 - y1)) + 1);
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect lugar) {
    return Poner(new QPushButton(texto, padre), nombre, lugar);
}

void PartirTexto(QAbstractButton* boton) {
    const QString texto = boton->text();
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    const int indicador =
        boton->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opcion, boton) +
        boton->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcion, boton);
    const int ancho = boton->width() - indicador;
    const QFontMetrics medidas(boton->font());
    if (medidas.horizontalAdvance(texto) <= ancho) {
        return;
    }
    QString partido;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '))) {
        const QString probada = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (!linea.isEmpty() && medidas.horizontalAdvance(probada) > ancho) {
            partido += linea + QLatin1Char('\n');
            linea = palabra;
        } else {
            linea = probada;
        }
    }
    boton->setText(partido + linea);
    boton->setAccessibleName(texto);
}

}  // namespace olvenca::ui
