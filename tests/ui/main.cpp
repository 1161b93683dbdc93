// The GUI tests run headless: the offscreen platform unless one is chosen,
// set before the application object exists.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/Aplicacion.h"

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    olvenca::ui::Aplicacion app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
