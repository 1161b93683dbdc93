// Centring a window on its screen as the user sees it: the whole window,
// frame and title bar included, on the area the panels leave free. A window
// larger than that area keeps its frame's top-left corner inside it.
#pragma once

class QWidget;

namespace olvenca::ui {

// Call it from the window's first showEvent. It centres the window at once
// with the frame as far as it is known, which before the window manager has
// framed the window is nothing, and again the first time the window is
// exposed: a reparenting window manager maps the window only inside its
// frame, so by then the frame is known. Without a window manager there is no
// frame and the second step moves nothing.
void CentrarConMarco(QWidget& ventana);

}  // namespace olvenca::ui
