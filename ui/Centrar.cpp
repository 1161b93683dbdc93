#include "ui/Centrar.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#if defined(OLVENCA_CON_X11)
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace olvenca::ui {

namespace centrado {

QPoint Esquina(const QRect& libre, QSize marco) {
    const QPoint centrada = libre.center() - QRect(QPoint(), marco).center();
    return {std::max(centrada.x(), libre.left()), std::max(centrada.y(), libre.top())};
}

bool MarcoCreible(const QMargins& marco, QSize cliente) {
    return marco.left() >= 0 && marco.top() >= 0 && marco.right() >= 0 && marco.bottom() >= 0 &&
           marco.left() + marco.right() < cliente.width() &&
           marco.top() + marco.bottom() < cliente.height();
}

}  // namespace centrado

namespace {

#if defined(OLVENCA_CON_X11)

// The window manager's word on frames, read from the X server: whether it
// tells them (_NET_FRAME_EXTENTS among _NET_SUPPORTED), and the property's
// atom, to know when it has told a window's.
class MarcosDelGestor {
  public:
    explicit MarcosDelGestor(const QWindow& ventana) {
        // Other platforms may answer for X11 too (offscreen does), without a connection.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
            x11->connection() == nullptr) {
            return;
        }
        c_ = x11->connection();
        extents_ = Atomo("_NET_FRAME_EXTENTS");
        const xcb_atom_t soportados = Atomo("_NET_SUPPORTED");
        const auto id = static_cast<xcb_window_t>(ventana.winId());
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr), &std::free);
        if (geometria == nullptr || extents_ == XCB_ATOM_NONE || soportados == XCB_ATOM_NONE) {
            return;
        }
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> lista(
            xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, geometria->root, soportados, XCB_ATOM_ATOM, 0, 4096),
                nullptr),
            &std::free);
        if (lista == nullptr || lista->format != 32) {
            return;
        }
        const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(lista.get()));
        const int cuantos = xcb_get_property_value_length(lista.get()) / 4;
        dice_ = std::find(atomos, atomos + cuantos, extents_) != atomos + cuantos;
    }

    bool DiceMarcos() const { return dice_; }

    // Whether the event is the window manager setting the frame of that window.
    bool EsMarcoDicho(const void* evento, xcb_window_t ventana) const {
        const auto* e = static_cast<const xcb_generic_event_t*>(evento);
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* cambio = static_cast<const xcb_property_notify_event_t*>(evento);
        return cambio->window == ventana && cambio->atom == extents_ &&
               cambio->state == XCB_PROPERTY_NEW_VALUE;
    }

  private:
    xcb_atom_t Atomo(const char* nombre) const {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(
                c_, xcb_intern_atom(c_, 1, static_cast<std::uint16_t>(std::strlen(nombre)), nombre),
                nullptr),
            &std::free);
        return r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* c_ = nullptr;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    bool dice_ = false;
};

#endif

// Centres the window with its frame once the frame is known, then goes.
class EsperaDelMarco final : public QObject
#if defined(OLVENCA_CON_X11)
    ,
                             public QAbstractNativeEventFilter
#endif
{
  public:
    explicit EsperaDelMarco(QWidget& ventana)
        : QObject(&ventana),
          ventana_(ventana)
#if defined(OLVENCA_CON_X11)
          ,
          gestor_(*ventana.windowHandle()),
          id_(static_cast<xcb_window_t>(ventana.windowHandle()->winId()))
#endif
    {
#if defined(OLVENCA_CON_X11)
        if (gestor_.DiceMarcos()) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            return;
        }
#endif
        ventana.windowHandle()->installEventFilter(this);
    }

#if defined(OLVENCA_CON_X11)
    ~EsperaDelMarco() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    // Seen before Qt reads the event: the frame is taken once Qt has.
    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr* /*resultado*/) override {
        if (!terminada_ && tipo == "xcb_generic_event_t" && gestor_.EsMarcoDicho(mensaje, id_)) {
            QMetaObject::invokeMethod(
                this, [this] { CentrarSiCreible(); }, Qt::QueuedConnection);
        }
        return false;
    }
#endif

    // Where no window manager tells frames: at the first expose, before it
    // is painted, a reparenting one has framed the window.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        QWindow* ventana = ventana_.windowHandle();
        if (!terminada_ && objeto == ventana && evento->type() == QEvent::Expose &&
            ventana->isExposed()) {
            CentrarSiCreible();
            Terminar();
        }
        return false;
    }

  private:
    void CentrarSiCreible() {
        if (terminada_) {
            return;
        }
        QWindow* ventana = ventana_.windowHandle();
        const QMargins marco = ventana->frameMargins();
        if (!centrado::MarcoCreible(marco, ventana->size())) {
            return;
        }
        if (!marco.isNull()) {
            const QRect libre = ventana_.screen()->availableGeometry();
            ventana->setPosition(centrado::Esquina(libre, ventana->size().grownBy(marco)) +
                                 QPoint(marco.left(), marco.top()));
        }
        Terminar();
    }

    void Terminar() {
        terminada_ = true;
        if (QWindow* ventana = ventana_.windowHandle()) {
            ventana->removeEventFilter(this);
        }
        deleteLater();
    }

    QWidget& ventana_;
    bool terminada_ = false;
#if defined(OLVENCA_CON_X11)
    MarcosDelGestor gestor_;
    xcb_window_t id_;
#endif
};

}  // namespace

void CentrarConMarco(QWidget& ventana) {
    static constexpr char kCentrada[] = "olvencaCentrada";
    if (ventana.property(kCentrada).toBool()) {
        return;
    }
    ventana.setProperty(kCentrada, true);
    // A window's pos() is its frame's corner, as far as a believable frame is known.
    const QMargins marco =
        ventana.windowHandle() != nullptr ? ventana.windowHandle()->frameMargins() : QMargins();
    const QSize cliente = ventana.size();
    ventana.move(centrado::Esquina(
        ventana.screen()->availableGeometry(),
        centrado::MarcoCreible(marco, cliente) ? cliente.grownBy(marco) : cliente));
    if (ventana.windowHandle() != nullptr) {
        new EsperaDelMarco(ventana);
    }
}

}  // namespace olvenca::ui
