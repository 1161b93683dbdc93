#include "ui/Fuentes.h"

#include <QFontDatabase>
#include <QStringList>

namespace olvenca::ui {

namespace {

// The faces from the first one this desktop has. The faces before it are
// absent, and asking for them anyway costs a fallback search in the font
// matcher for every font, widget and size that names them.
// The list of installed faces is read once: asking the database whether it
// has an absent face costs that same fallback search.
QStringList DesdeLaPresente(const QStringList& familias) {
    static const QStringList instaladas = QFontDatabase::families();
    for (qsizetype k = 0; k < familias.size(); ++k) {
        if (instaladas.contains(familias[k], Qt::CaseInsensitive)) {
            return familias.mid(k);
        }
    }
    return familias;
}

}  // namespace

QFont Fuente(const QStringList& familias, double puntos, bool negrita, bool cursiva) {
    QFont fuente;
    fuente.setFamilies(DesdeLaPresente(familias));
    fuente.setPixelSize(PixelesDeFuente(puntos));
    fuente.setWeight(negrita ? QFont::Bold : QFont::Normal);
    fuente.setItalic(cursiva);
    return fuente;
}

}  // namespace olvenca::ui
