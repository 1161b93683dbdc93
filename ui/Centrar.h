// Centring a window on its screen as the user sees it: the whole window,
// frame and title bar included, on the area the panels leave free. A window
// larger than that area keeps its frame's top-left corner inside it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace olvenca::ui {

// Call it from the window's showEvent: only the first call centres, so a
// window stays where the user has put it when it is shown again. It centres
// the client area at once, before the window manager has framed the window,
// and the whole frame once the frame is known: where the window manager
// tells frames (_NET_FRAME_EXTENTS), when it has told this window's; where it
// does not, at the first expose, with the frame Qt measures then. Without a
// window manager there is no frame and the second step moves nothing.
void CentrarConMarco(QWidget& ventana);

namespace centrado {

// The top-left corner that centres a frame of that size on the free area,
// kept inside the area where the frame is larger.
QPoint Esquina(const QRect& libre, QSize marco);

// Whether a frame can be the real one around a client area of that size: no
// side negative, and the frame less than the client area on each axis. A
// frame measured while the window manager's own is still 1 × 1 is neither.
bool MarcoCreible(const QMargins& marco, QSize cliente);

}  // namespace centrado

}  // namespace olvenca::ui
