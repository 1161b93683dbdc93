#include "ui/Medidas.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <tuple>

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
    // Each font is resolved once and then shared: every cell and digit of a
    // window asks for the same few.
    using Clave = std::tuple<QString, int, bool, bool>;
    static std::map<Clave, QFont> hechas;
    const int pixeles = PixelesDeFuente(puntos);
    const Clave clave{familias.join(QLatin1Char(',')), pixeles, negrita, cursiva};
    const auto hecha = hechas.find(clave);
    if (hecha != hechas.end()) {
        return hecha->second;
    }
    QFont fuente;
    fuente.setFamilies(DesdeLaPresente(familias));
    fuente.setPixelSize(pixeles);
    fuente.setWeight(negrita ? QFont::Bold : QFont::Normal);
    fuente.setItalic(cursiva);
    hechas.emplace(clave, fuente);
    return fuente;
}

}  // namespace olvenca::ui
