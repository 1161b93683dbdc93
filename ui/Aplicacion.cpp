#include "ui/Aplicacion.h"

#include "ui/Accesibles.h"

namespace olvenca::ui {

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    if (const std::optional<bool> entregado = EntregarSinOir(receptor, evento)) {
        return *entregado;
    }
    return QApplication::notify(receptor, evento);
}

}  // namespace olvenca::ui
