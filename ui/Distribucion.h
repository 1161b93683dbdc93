// Where the windows put their controls, in twips: 1440 to the inch, so 15 to
// a pixel at 96 dpi. Plain numbers without Qt, so that the X drivers of the
// tests aim at the places the windows use.
#pragma once

#include <array>

namespace olvenca::ui {

inline constexpr int kTwipsPorPixel = 15;

// @pre twips is a whole number of pixels, as every place and size of the windows is.
constexpr int Pixeles(int twips) {
    return twips / kTwipsPorPixel;
}

// A control's place (x, y) and size (ancho, alto).
struct Lugar {
    int x;
    int y;
    int ancho;
    int alto;
};

// The game window, in its client area below the menu bar.
namespace form1 {

inline constexpr int kAnchoCliente = 10650;
inline constexpr int kAltoCliente = 9555;

inline constexpr Lugar kDibujoTitulo{240, 240, 3615, 2055};        // Picture1
inline constexpr Lugar kLineaEstado{3960, 480, 4815, 375};         // lblEstado
inline constexpr Lugar kLineaMensajes{3960, 1200, 2295, 375};      // lblMensajes
inline constexpr Lugar kTextoClave{7080, 1440, 1335, 375};         // Text1
inline constexpr Lugar kBotonClave{7080, 1920, 1335, 255};         // Command1
inline constexpr Lugar kTituloMaquina{600, 2400, 2775, 615};       // Label4
inline constexpr Lugar kTituloJugador{5760, 2400, 2655, 615};      // Label5
inline constexpr Lugar kCasillaHorizontal{8400, 3600, 1095, 255};  // Check1
inline constexpr Lugar kCasillaVerTamanos{8400, 3960, 2175, 375};  // Check2
inline constexpr Lugar kCasillaDificultad{8400, 4440, 1935, 195};  // chkDificultad
inline constexpr Lugar kBotonReiniciar{8400, 4800, 1215, 615};     // cmdReset
// Option1 to Option5.
inline constexpr std::array<Lugar, 5> kOpciones{{
    {8400, 5400, 855, 375},
    {8400, 5760, 855, 375},
    {8400, 6120, 855, 495},
    {8400, 6600, 855, 375},
    {8400, 6960, 855, 495},
}};
inline constexpr Lugar kDibujoBarcos{0, 7440, 9555, 1545};  // Image1
// 45 twips wider than the client area: the window cuts the overhang off.
inline constexpr Lugar kLineaSitio{0, 9240, 10695, 255};  // Label6

// The grids: cells step by 360 twips and are 375 wide, so neighbours overlap by
// one pixel and their borders draw one ruled grid.
inline constexpr int kPasoCelda = 360;
inline constexpr int kLadoCelda = 375;
inline constexpr int kXGrillaMaquina = 360;
inline constexpr int kXGrillaJugador = 4680;
inline constexpr int kYGrillas = 3480;

// The digits above each grid and to the left of it (Label3), one per row or
// column, stepping as the cells do.
inline constexpr int kYDigitosArriba = 3000;
inline constexpr int kXDigitosArribaMaquina = 480;
inline constexpr int kXDigitosArribaJugador = 4800;
inline constexpr int kXDigitosAlLadoMaquina = 120;
inline constexpr int kXDigitosAlLadoJugador = 4440;
inline constexpr int kAnchoDigito = 255;
inline constexpr int kAltoDigito = 375;

// A line of the form, one pixel wide, from (x1, y1) to (x2, y2).
struct Trazo {
    int x1;
    int y1;
    int x2;
    int y2;
};
// The frame of the left-hand grid (Line1 to Line4); the right-hand grid has none.
inline constexpr std::array<Trazo, 4> kMarcoMaquina{{
    {480, 3480, 3960, 3480},
    {360, 7080, 360, 3480},
    {360, 7080, 3960, 7080},
    {3960, 7080, 3960, 3480},
}};

}  // namespace form1

// The start-up window.
namespace splash {

inline constexpr int kBorde = 2;  // pixels of the fixed dialog border, around the client area
inline constexpr int kAnchoCliente = 7380;
inline constexpr int kAltoCliente = 4245;

inline constexpr Lugar kMarco{150, 60, 7080, 4050};  // Frame1
// In the frame.
inline constexpr Lugar kLicencia{120, 240, 6855, 255};        // lblLicenseTo
inline constexpr Lugar kMarcaProducto{2355, 705, 1995, 435};  // lblCompanyProduct
inline constexpr Lugar kLogo{360, 795, 1815, 2385};           // imgLogo
inline constexpr Lugar kProducto{2400, 1140, 3420, 660};      // lblProductName
inline constexpr Lugar kPlataforma{3165, 2340, 3690, 285};    // lblPlatform
inline constexpr Lugar kVersion{5910, 2700, 945, 285};        // lblVersion
inline constexpr Lugar kCopyright{4560, 3060, 2415, 255};     // lblCopyright
inline constexpr Lugar kMarca{4560, 3270, 2415, 255};         // lblCompany
inline constexpr Lugar kAdvertencia{150, 3660, 6855, 195};    // lblWarning

}  // namespace splash

// The About window.
namespace acerca {

// The client area's top-left corner on the screen, and its size.
inline constexpr int kXEnPantalla = 2340;
inline constexpr int kYEnPantalla = 1935;
inline constexpr int kAnchoCliente = 5730;
inline constexpr int kAltoCliente = 3555;

inline constexpr Lugar kVelero{240, 240, 540, 540};           // picIcon
inline constexpr Lugar kTitulo{1080, 240, 3885, 480};         // lblTitle
inline constexpr Lugar kVersion{1050, 780, 3885, 225};        // lblVersion
inline constexpr Lugar kDescripcion{1050, 1125, 3885, 1170};  // lblDescription
inline constexpr Lugar kDescargo{255, 2625, 3870, 825};       // lblDisclaimer
inline constexpr Lugar kBotonOk{4245, 2625, 1260, 345};       // cmdOK
inline constexpr Lugar kBotonSysInfo{4260, 3075, 1245, 345};  // cmdSysInfo

// The engraved rule: a grey line 1 pixel thick (Line1(1)) with a white one 2
// pixels thick just below it (Line1(0)), each from its left end (twips) to
// the end of the rule. That end, 5654 twips, is no whole pixel: the lines end
// before pixel 377, the nearest one.
inline constexpr int kXReglaGris = 90;
inline constexpr int kYReglaGris = 2445;
inline constexpr int kXReglaBlanca = 105;
inline constexpr int kYReglaBlanca = 2460;
inline constexpr int kFinDeReglaEnPixeles = 377;

}  // namespace acerca

}  // namespace olvenca::ui
