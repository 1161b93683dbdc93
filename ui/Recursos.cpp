/*
 * Builds a new icon on each call from two PNG resources, one per size.
 */
#include "ui/Recursos.h"

#include <QString>

namespace olvenca::ui {

QIcon IconoDelPrograma() {
    QIcon icono;
    icono.addFile(QString::fromLatin1(recursos::kIcono16), QSize(16, 16));
    icono.addFile(QString::fromLatin1(recursos::kIcono32), QSize(32, 32));
    return icono;
}

}  // namespace olvenca::ui
