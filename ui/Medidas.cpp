#include "ui/Medidas.h"

namespace olvenca::ui {

QFont Fuente(const QStringList& familias, double puntos, bool negrita, bool cursiva) {
    QFont fuente;
    fuente.setFamilies(familias);
    fuente.setPixelSize(PixelesDeFuente(puntos));
    fuente.setWeight(negrita ? QFont::Bold : QFont::Normal);
    fuente.setItalic(cursiva);
    return fuente;
}

}  // namespace olvenca::ui
