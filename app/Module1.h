// The start of the program.
#pragma once

#include <memory>

#include "ui/Despacho.h"
#include "ui/Form1.h"

namespace olvenca::Module1 {

// Shows the splash window modally and waits until it is closed. Returns the
// game window its timer opened, or nothing when a key closed the splash.
std::unique_ptr<ui::Form1> Main(ui::Despacho& despacho);

}  // namespace olvenca::Module1
