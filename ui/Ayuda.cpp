/*
 * Holds two fixed lists of message boxes and shows either of them from first to last. Each list is
 * built when it is first asked for and then shared by reference for the rest of the run. The two
 * public functions only pick a list; Mostrar walks it and hands each box to the window services it
 * was given, so no state is kept between calls.
 */
#include "ui/Ayuda.h"

#include "ui/Sitio.h"

namespace olvenca::ui {

namespace {

constexpr auto kSinIcono = EstiloMensaje::MbOk;
// Used alone in the list below, with no button style named beside it.
constexpr auto kInformacion = EstiloMensaje::MbIconInformation;

// The loop does no waiting of its own: the boxes come one after another because CuadroMensaje
// returns once its box is closed. Its result is not looked at, so however a box is closed, the
// next one opens.
void Mostrar(ServiciosDeVentanas& ventanas, const std::vector<CuadroFijo>& cuadros) {
    for (const CuadroFijo& cuadro : cuadros) {
        // The call takes the text first and the title last, the reverse of the fields in
        // CuadroFijo. Both are strings, so a swap is easy to miss.
        ventanas.CuadroMensaje(cuadro.texto, cuadro.estilo, cuadro.titulo);
    }
}

}  // namespace

// The texts are exactly the program's own: some end without a full stop and
// help box 5 has no blank between ")" and "y".
const std::vector<CuadroFijo>& CuadrosDeAyuda() {
    // A local static is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid. Each entry follows the field order title, style, text.
    // Adjacent literals are joined with nothing between them, so the blank at the end of a piece
    // is what separates the words. The last text starts as a std::string so that + appends the
    // site to it.
    static const std::vector<CuadroFijo> cuadros{
        {"Ayuda 1/6", kSinIcono,
         "El juego consiste en: ubicar 5 barcos en el casillero de la derecha y después intentar "
         "encontrar donde están los de la computadora. Si los hundís antes que la máquina, "
         "ganás."},
        {"Ayuda 2/6", kSinIcono,
         "Para empezar hay que poner los 5 barcos, pero estos no se pueden tocar, ni en diagonal. "
         "En las versiones anteriores no se permitía poner en los bordes, pero ahora sí se "
         "puede."},
        {"Ayuda 3/6", kSinIcono,
         "Se puede elegir el tamaño del barco a poner con los botones de opciones y la dirección, "
         "activando o desactivando la casilla HORIZONTAL. Acordate que los barcos se ponen hacia "
         "abajo o la derecha, es decir, si se hace click en 9,9, solo se puede poner un barco de "
         "tamaño 1"},
        {"Ayuda 4/6", kSinIcono,
         "Después de poner los barcos, hay que intentar descubrir los barcos de la máquina, "
         "haciendo click en los casilleros de la izquierda."},
        {"Ayuda 5/6", kSinIcono,
         "Si el casillero se pone azul es agua, le erraste; si dice un numero o una X "
         "(dependiendo de lo elegido)y el recuadro se pone rojo, le pegaste a un barco"},
        {"Ayuda 6/6", kSinIcono, std::string("Espero que te diviertas. Visita ") + kSitioWeb},
    };
    return cuadros;
}

// The entries run from the oldest version to the newest and close with the invitation to the site.
// The information icon goes with the first three and the last; the five between have none.
const std::vector<CuadroFijo>& CuadrosDeEvolucion() {
    static const std::vector<CuadroFijo> cuadros{
        {"Versión Inicial 1.0 Fecha 20/07/03", kInformacion,
         "Esta versión era una prueba que hice, tenía lo básico, pero no estaba preparado para "
         "terminar"},
        {"Versión 1.1 Fecha: 20/07/03", kInformacion,
         "Mejoró la estética y el funcionamiento, pero seguía con errores, en particular en la "
         "ubicación de los barcos propios; además no permitía ubicar los barcos en los bordes."},
        {"Versión 1.2 Fecha 25/07/03", kInformacion,
         "Esta versión tuvo importantes cambios: los errores de ubicación de barcos "
         "desaparecieron, se puede poner barcos en los bordes, en el final se detiene "
         "correctamente, se puede reiniciar, aparece la ayuda, etc."},
        {"Versión 1.3 Fecha 03/08/03", kSinIcono,
         "Esta versión termina de perfeccionar el diálogo con la máquina y quita algunos errores "
         "de menor importancia."},
        {"Versión 1.4 Fecha 10/08/03", kSinIcono,
         "Esta revisión mejora el entorno gráfico, permite conocer cuando el usuario hunde un "
         "barco, y da la opción de saber o no el tamaño del barco golpeado"},
        {"Versión 1.5 Fecha 11/08/03", kSinIcono,
         "Está versión agrega una presentación, también el menú Acerca del Autor y mejora el "
         "entorno gráfico."},
        {"Versión 1.6 Fecha 16/08/03", kSinIcono,
         "Esta versión agrega la opción de elegir el nivel de dificultad. En el nivel más difícil "
         "la computadora busca hasta encontrar el barco. El entorno gráfico cambia bastante."},
        {"Versión 1.7 Fecha 25/08/03", kSinIcono,
         "Esta versión quita un error relacionado con ubicar los barcos en los bordes."},
        {"Visita mi página...", kInformacion,
         std::string("De todas formas, queda mucho por hacer. Para conseguir actualizaciones, más "
                     "juegos, trucos, etc. visita ") +
             kSitioWeb + " en la sección Juegos. Gracias"},
    };
    return cuadros;
}

// Returns after the last box has been closed; there is no way to leave the sequence halfway.
void MostrarAyuda(ServiciosDeVentanas& ventanas) {
    Mostrar(ventanas, CuadrosDeAyuda());
}

void MostrarEvolucion(ServiciosDeVentanas& ventanas) {
    Mostrar(ventanas, CuadrosDeEvolucion());
}

}  // namespace olvenca::ui
