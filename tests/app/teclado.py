#!/usr/bin/python3
"""Plays one whole game of the real program with the keyboard only, as a blind
player with a screen reader would: it learns everything from the AT-SPI
accessibility bus (the focused object's name, the cells' texts, the texts of
the status and message lines and of every message box) and acts only
with key presses sent through XTEST (xdotool). Never a pointer, never a pixel.

Usage: teclado.py PROGRAM TITLE   (under X, with a session bus and the AT-SPI
bus; TITLE is the game window's)
Exits 0 when the game was played through and the program ended with status 0.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PASO = 10  # s: the longest a single step may take before it counts as stuck


class Falla(Exception):
    pass


def ahora():
    return time.monotonic()


class Lector:
    """What a screen reader hears: the events of the bus, kept in order."""

    def __init__(self):
        self.foco = None  # (role, name) of the focused object; a cell's name is its place
        self.focos = []  # every object that took the focus, in order
        self.titulo = None  # of the game window
        self.dicho = None  # the name of the focused cell: what it says as it gets the focus
        self.grilla = None  # "Mis" or "Tus" while the focus in the game window is in a grid
        self.con_grilla = False  # the focus came to the cell from outside its grid
        self.lugar = None  # the place of the last cell with the focus, while the window's focus is in a grid
        self.vuelta = False  # the focus came back to that cell from a box or another window
        self.sin_nombre = []
        self.estado = []  # every text of the status line, in order
        self.mensajes = []  # every text of the message line, in order
        self.caja = None  # (title, text) of the open box, or None
        self.cajas = []  # every box seen
        self.oyente = Atspi.EventListener.new(self._evento)
        self.anuncios = []  # (focused name, text) of every announcement, in order
        for tipo in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:state-changed:showing"):
            self.oyente.register(tipo)

    def _evento(self, e):
        try:
            if e.type.startswith("object:state-changed:focused"):
                if e.detail1 == 1:
                    self._enfocado(e.source)
            elif e.type.startswith("object:state-changed:showing"):
                if e.detail1 == 1 and e.source.get_role() == Atspi.Role.NOTIFICATION:
                    self.anuncios.append((self.foco[1] if self.foco else None, TextoDeAnuncio(e.source)))
            elif e.type.startswith("object:property-change:accessible-name"):
                if e.source.get_role() == Atspi.Role.LABEL:
                    descripcion = e.source.get_description()
                    if descripcion == "Línea de estado":
                        self.estado.append(e.source.get_name())
                    elif descripcion == "Línea de mensajes":
                        self.mensajes.append(e.source.get_name())
        except GLib.Error:
            pass  # an object of a box that has closed meanwhile

    def _enfocado(self, objeto):
        rol = objeto.get_role()
        nombre = objeto.get_name()
        if not nombre:
            self.sin_nombre.append(objeto.get_role_name())
        celda = LUGAR_CELDA.match(TextoDe(objeto)) if rol == Atspi.Role.FILLER else None
        if celda:
            self.dicho, nombre = nombre, celda.group(1)
            self.con_grilla = self.grilla != celda.group(2)
            self.grilla = celda.group(2)
            self.vuelta, self.lugar = self.lugar == celda.group(1), celda.group(1)
        elif Ventana(objeto) == (Atspi.Role.FRAME, self.titulo):
            self.grilla, self.lugar = None, None
        self.foco = (rol, nombre)
        self.focos.append(nombre)
        self.caja = None
        if rol == Atspi.Role.PUSH_BUTTON:
            alerta = objeto
            while alerta is not None and alerta.get_role() not in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
                alerta = alerta.get_parent()
            if alerta is not None:
                textos = [h.get_name() for h in Hijos(alerta) if h.get_role() == Atspi.Role.LABEL and h.get_name()]
                self.caja = TituloYTexto(alerta.get_name(), " ".join(textos))
                self.cajas.append(self.caja)

    def bombear(self, segundos=0.0):
        fin = ahora() + segundos
        contexto = GLib.MainContext.default()
        while True:
            while contexto.iteration(False):
                pass
            if ahora() >= fin:
                return
            time.sleep(0.005)

    def esperar(self, condicion, que, plazo=PASO):
        fin = ahora() + plazo
        while ahora() < fin:
            self.bombear()
            if condicion():
                return
            time.sleep(0.01)
        raise Falla(f"waited {plazo} s for {que}; focus on {self.foco}, box {self.caja}")


def Hijos(objeto):
    return [objeto.get_child_at_index(i) for i in range(objeto.get_child_count())]


def TextoDe(objeto):
    """The whole text of an object with a text interface, else ""."""
    if "Text" not in objeto.get_interfaces():
        return ""
    return Atspi.Text.get_text(objeto, 0, Atspi.Text.get_character_count(objeto))


def TextoDeAnuncio(anuncio):
    """An announcement's text: its name, or the label inside it."""
    hijos = Hijos(anuncio)
    return anuncio.get_name() or (hijos[0].get_name() if hijos else "")


def TituloYTexto(nombre, texto):
    """A box's title and text from its name, which holds both ("Ayuda 1/6. El
    juego...", "La máquina dice: Te dí"), and the text of its labels."""
    for separador in (". ", " "):
        if texto and nombre.endswith(separador + texto):
            return nombre[:-len(separador + texto)], texto
    return nombre, texto


def Ventana(objeto):
    """The role and name of the window that holds the object."""
    while objeto is not None and objeto.get_role() not in (Atspi.Role.FRAME, Atspi.Role.DIALOG,
                                                            Atspi.Role.ALERT, Atspi.Role.WINDOW):
        objeto = objeto.get_parent()
    return (objeto.get_role(), objeto.get_name()) if objeto is not None else None


def Tecla(nombre):
    subprocess.run(["xdotool", "key", nombre], check=True)


NOMBRE_CELDA = re.compile(r"^(Mis|Tus) barcos, fila (\d), columna (\d)$")
# A cell's text: its place, then its state.
LUGAR_CELDA = re.compile(r"^((Mis|Tus) barcos, fila \d, columna \d)\. (.+)$")


def DichoDeCelda(grilla, fila, columna, estado, con_grilla):
    """What a cell says as it gets the focus: its state, then row and column;
    the grid's name first when the focus comes from outside the grid."""
    dicho = f"{estado}, {fila} {columna}"
    return f"{grilla} barcos, {dicho[0].lower()}{dicho[1:]}" if con_grilla else dicho


class Partida:
    """One game of the program whose window has the title titulo; every key
    goes through tecla, which a player of another pace replaces."""

    def __init__(self, programa, titulo, tecla=Tecla):
        self.titulo = titulo
        self.tecla = tecla
        self.lector = Lector()
        self.lector.titulo = titulo
        self.inicio = ahora()
        self.programa = subprocess.Popen([programa])
        self.celdas = {}  # ("Mis"|"Tus", fila, columna) -> accessible
        self.barcos = {}  # my fleet as I placed it: (fila, columna) -> size
        self.disparos_maquina = {}  # (fila, columna) -> hit?
        self.mios = {}  # my shots at the left grid: (fila, columna) -> hit?
        self.detalle = bool(os.environ.get("TECLADO_DETALLE"))

    # -- reading -------------------------------------------------------
    def encontrar_ventana(self):
        fin = ahora() + 30
        while ahora() < fin:
            self.lector.bombear(0.2)
            escritorio = Atspi.get_desktop(0)
            for app in Hijos(escritorio):
                if app is None or app.get_name() != "olvenca":
                    continue
                for ventana in Hijos(app):
                    if ventana.get_role() == Atspi.Role.FRAME and ventana.get_name() == self.titulo:
                        return ventana
        raise Falla(f'no application "olvenca" with a window "{self.titulo}" on the bus')

    def leer_controles(self, ventana):
        pendientes = [ventana]
        while pendientes:
            objeto = pendientes.pop()
            hijos = Hijos(objeto)
            pendientes.extend(hijos)
            texto = LUGAR_CELDA.match(TextoDe(objeto)) if objeto.get_role() == Atspi.Role.FILLER else None
            celda = NOMBRE_CELDA.match(texto.group(1)) if texto else None
            if celda:
                clave = (celda.group(1), int(celda.group(2)), int(celda.group(3)))
                if clave in self.celdas:
                    raise Falla(f"two cells at {texto.group(1)!r}")
                self.celdas[clave] = objeto
        if len(self.celdas) != 200:
            raise Falla(f"{len(self.celdas)} cells by their text, not 200")
        for (grilla, fila, columna), celda in self.celdas.items():
            estado = self.descripcion(grilla, fila, columna)
            if estado != "Sin disparar":
                raise Falla(f"{grilla} barcos {fila},{columna} starts as {estado!r}")
            # The name holds the state: a description would say it again.
            if celda.get_description():
                raise Falla(f"{grilla} barcos {fila},{columna} has a description: {celda.get_description()!r}")

    def foco(self):
        return self.lector.foco[1] if self.lector.foco else None

    def donde(self):
        """The grid, row and column of the focused cell."""
        celda = NOMBRE_CELDA.match(self.foco() or "")
        if not celda:
            raise Falla(f"the focus is on {self.foco()!r}, no cell")
        return celda.group(1), int(celda.group(2)), int(celda.group(3))

    def descripcion(self, grilla, fila, columna):
        """The cell's state, as its text tells it after its place."""
        return LUGAR_CELDA.match(TextoDe(self.celdas[(grilla, fila, columna)])).group(3)

    def dicho(self):
        """What the focused cell must have said: its state and place, and the
        grid's name when the focus came from outside the grid; its row and
        column alone when the focus came back to it from a box."""
        grilla, fila, columna = self.donde()
        if self.lector.vuelta:
            return f"{fila} {columna}"
        return DichoDeCelda(grilla, fila, columna, self.descripcion(grilla, fila, columna),
                            self.lector.con_grilla)

    def comprobar_dicho(self):
        if self.lector.dicho != self.dicho():
            raise Falla(f"the focus on {self.foco()!r} says {self.lector.dicho!r}, not {self.dicho()!r}")

    # -- acting --------------------------------------------------------
    def pulsar_hasta_foco(self, tecla, nombre):
        self.tecla(tecla)
        self.lector.esperar(lambda: self.foco() == nombre, f"{tecla} to focus {nombre!r}")
        if NOMBRE_CELDA.match(nombre):
            self.comprobar_dicho()

    def ir_a(self, fila, columna):
        grilla, f, c = self.donde()
        while (f, c) != (fila, columna):
            if f != fila:
                tecla, f = ("Down", f + 1) if fila > f else ("Up", f - 1)
            else:
                tecla, c = ("Right", c + 1) if columna > c else ("Left", c - 1)
            self.pulsar_hasta_foco(tecla, f"{grilla} barcos, fila {f}, columna {c}")

    def cerrar_cajas(self, vuelta, plazo=0.0):
        """Reads and closes with Enter every box that opens within plazo
        seconds (or until none is open); the focus must come back to vuelta."""
        leidas = []
        fin = ahora() + plazo
        while True:
            self.lector.bombear()
            if self.lector.caja is not None:
                caja = self.lector.caja
                leidas.append(caja)
                antes = len(self.lector.focos)
                self.tecla("Return")
                self.lector.esperar(lambda: len(self.lector.focos) > antes, f"the box {caja} to close")
                fin = max(fin, ahora() + 0.3)  # a box may follow at once
                continue
            if ahora() >= fin:
                if self.foco() == vuelta:
                    if leidas and NOMBRE_CELDA.match(vuelta):
                        self.comprobar_dicho()
                    return leidas
                if ahora() >= fin + PASO:
                    raise Falla(f"after the boxes {leidas} the focus is on {self.foco()!r}, not {vuelta!r}")
            time.sleep(0.01)

    # -- the game ------------------------------------------------------
    def jugar(self):
        ventana = self.encontrar_ventana()
        self.leer_controles(ventana)
        print(f"found the window {self.titulo!r} and its 200 cells by name ({ahora() - self.inicio:.1f} s)")
        # The focus starts on "Horizontal"; the event may have gone before we listened.
        self.lector.esperar(lambda: self.foco() == "Horizontal" or self.enfocado("Horizontal"),
                            'the focus on "Horizontal"')
        self.lector.foco = (Atspi.Role.CHECK_BOX, "Horizontal")

        # The high level: the computer hunts, so the game is shorter.
        for _ in range(6):
            if self.foco() == "Nivel de dificultad alto":
                break
            antes = len(self.lector.focos)
            self.tecla("Tab")
            self.lector.esperar(lambda: len(self.lector.focos) > antes, "Tab to move the focus")
        if self.foco() != "Nivel de dificultad alto":
            raise Falla("Tab never reached the check box of the difficulty")
        self.tecla("space")
        self.lector.esperar(lambda: self.marcada("Nivel de dificultad alto"), "the check box checked")

        self.pulsar_hasta_foco("F6", "Tus barcos, fila 0, columna 0")
        self.ayuda()
        self.acerca()
        self.ubicar()
        self.pulsar_hasta_foco("F6", "Mis barcos, fila 0, columna 0")
        estados = self.celdas[("Mis", 0, 0)].get_state_set()
        if not (estados.contains(Atspi.StateType.FOCUSABLE) and estados.contains(Atspi.StateType.FOCUSED)):
            raise Falla("the current cell is not told as focusable and focused")
        ganador = self.disparar()
        print(f"{ganador} won after {len(self.mios)} shots of mine and {len(self.disparos_maquina)} of the computer")
        self.tecla("F4")
        try:
            estado = self.programa.wait(15)
        except subprocess.TimeoutExpired:
            raise Falla("still running 15 s after F4")
        if estado != 0:
            raise Falla(f"the program ended with status {estado}")
        if self.lector.sin_nombre:
            raise Falla(f"objects without a name took the focus: {self.lector.sin_nombre}")
        print(f"{len(self.lector.cajas)} boxes read and closed with Enter, "
              f"{len(self.lector.focos)} focus events, every one named; status 0 after F4 "
              f"({ahora() - self.inicio:.1f} s)")

    def enfocado(self, nombre):
        for objeto in self.buscar_todos(nombre):
            if objeto.get_state_set().contains(Atspi.StateType.FOCUSED):
                return True
        return False

    def marcada(self, nombre):
        return any(o.get_state_set().contains(Atspi.StateType.CHECKED) for o in self.buscar_todos(nombre))

    def buscar_todos(self, nombre):
        ventana = self.encontrar_ventana()
        hallados, pendientes = [], [ventana]
        while pendientes:
            objeto = pendientes.pop()
            if objeto.get_name() == nombre:
                hallados.append(objeto)
            if objeto.get_role() in (Atspi.Role.FRAME, Atspi.Role.FILLER):
                pendientes.extend(Hijos(objeto))
        return hallados

    def ayuda(self):
        vuelta = self.foco()
        self.tecla("F1")
        cajas = self.cerrar_cajas(vuelta, plazo=2)
        titulos = [t for t, _ in cajas]
        if titulos != [f"Ayuda {n}/6" for n in range(1, 7)]:
            raise Falla(f"F1 showed {titulos}")
        for titulo, texto in cajas:
            if not texto:
                raise Falla(f"the box {titulo!r} has no text")
        print(f"F1 from {vuelta!r}: six help boxes read, the focus back on the cell")

    def acerca(self):
        """F12 opens About with the focus on OK; Esc closes it and the focus is
        back on the cell, with or without a window manager."""
        vuelta = self.foco()
        self.pulsar_hasta_foco("F12", "OK")
        self.pulsar_hasta_foco("Escape", vuelta)
        print(f"F12 and Esc from {vuelta!r}: the About window read, the focus back on the cell")

    def ubicar(self):
        # Sizes come in the order 1 to 5 when the options are not touched;
        # "Horizontal" is checked. Two attempts are refused on purpose.
        intentos = [
            ((0, 0), 1, None),
            ((0, 9), 2, "El barco no entra"),
            ((1, 1), 2, "Barco mal ubicado: se toca con otros o están muy cerca"),
            ((2, 0), 2, None),
            ((4, 3), 3, None),
            ((6, 1), 4, None),
            ((8, 5), 5, None),
        ]
        for (fila, columna), tamano, rechazo in intentos:
            self.ir_a(fila, columna)
            vuelta = self.foco()
            self.tecla("space" if rechazo is None else "Return")
            cajas = self.cerrar_cajas(vuelta, plazo=1.0)
            esperadas = [] if rechazo is None else [("Olvenca", rechazo)]
            if cajas != esperadas:
                raise Falla(f"placing size {tamano} at {fila},{columna}: boxes {cajas}, not {esperadas}")
            if rechazo is None:
                for c in range(columna, columna + tamano):
                    self.barcos[(fila, c)] = tamano
            self.comprobar_mi_grilla()
        self.lector.esperar(lambda: self.lector.estado and self.lector.estado[-1] == "Tu turno",
                            '"Tu turno" in the status line')
        print(f"five ships placed, both refusals read ({ahora() - self.inicio:.1f} s)")

    def comprobar_mi_grilla(self):
        self.lector.bombear(0.05)
        for fila in range(10):
            for columna in range(10):
                tamano = self.barcos.get((fila, columna))
                tiro = self.disparos_maquina.get((fila, columna))
                if tiro is None:
                    esperada = "Sin disparar" + (f", muestra {tamano}" if tamano else "")
                elif tiro:
                    esperada = f"Tocado, muestra H {tamano}"
                else:
                    esperada = "Agua, muestra ."
                real = self.descripcion("Tus", fila, columna)
                if real != esperada:
                    raise Falla(f"Tus barcos {fila},{columna} reads {real!r}, the game pushed {esperada!r}")

    # -- firing --------------------------------------------------------
    def blanco(self):
        """The next cell to fire at, from my own shots only: next to a hit
        not yet sunk, in line with it when there are two; else the cell that
        the most places of the ships still afloat cover."""
        _, f0, c0 = self.donde()
        libres = {(f, c) for f in range(10) for c in range(10)
                  if (f, c) not in self.mios and (f, c) not in self.vedadas}
        tocadas = [p for p, tocado in self.mios.items() if tocado and p not in self.hundidas]
        peso = dict.fromkeys(libres, 0)
        for tamano in self.a_flote:
            for f in range(10):
                for c in range(10):
                    for df, dc in ((0, 1), (1, 0)):
                        celdas = [(f + df * i, c + dc * i) for i in range(tamano)]
                        if all(p in libres or p in tocadas for p in celdas):
                            for p in celdas:
                                if p in peso:
                                    peso[p] += 1 + 20 * sum(q in tocadas for q in celdas)
        candidatos = libres
        if tocadas:
            vecinas = {(f + df, c + dc) for f, c in tocadas
                       for df, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))} & libres
            filas = {f for f, _ in tocadas}
            columnas = {c for _, c in tocadas}
            en_linea = {p for p in vecinas if (len(filas) == 1 and p[0] in filas) or
                        (len(columnas) == 1 and p[1] in columnas)}
            candidatos = (en_linea if len(tocadas) > 1 and en_linea else vecinas) or libres
        return max(sorted(candidatos), key=lambda p: (peso[p], -abs(p[0] - f0) - abs(p[1] - c0)))

    def hundir(self, ultima):
        """The ship of the last hit sank: its cells and their neighbours are settled."""
        barco, pendientes = set(), [ultima]
        while pendientes:
            p = pendientes.pop()
            if p in barco or not self.mios.get(p):
                continue
            barco.add(p)
            pendientes.extend((p[0] + df, p[1] + dc) for df, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)))
        self.hundidas |= barco
        if len(barco) in self.a_flote:
            self.a_flote.remove(len(barco))
        for f, c in barco:
            for df in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    self.vedadas.add((f + df, c + dc))

    def disparar(self):
        self.hundidas, self.vedadas, self.a_flote = set(), set(), [1, 2, 3, 4, 5]
        while True:
            fila, columna = self.blanco()
            self.ir_a(fila, columna)
            vuelta = self.foco()
            n_estado, n_mensajes = len(self.lector.estado), len(self.lector.mensajes)
            n_anuncios = len(self.lector.anuncios)
            antes = self.descripcion("Mis", fila, columna)
            self.tecla("space")
            cajas = self.cerrar_cajas(vuelta, plazo=0.5)
            if f"Tu tiro fue: {fila},{columna}" not in self.lector.mensajes[n_mensajes:]:
                raise Falla(f"the message line never read the shot at {fila},{columna}: {self.lector.mensajes[n_mensajes:]}")
            textos = [t for _, t in cajas]
            tocado = "Le diste a mi barco" in textos
            self.mios[(fila, columna)] = tocado
            esperada = "Tocado, muestra X" if tocado else "Agua, muestra ."
            # The window announces the focused cell's change, as a screen reader
            # hears it; after a box, the focus coming back to the cell tells it.
            if esperada != antes and not cajas:
                self.lector.esperar(lambda: any(esperada in texto for _, texto in self.lector.anuncios[n_anuncios:]),
                                    f"the announcement that {vuelta!r} now reads {esperada!r}")
            if self.descripcion("Mis", fila, columna) != esperada:
                raise Falla(f"{vuelta!r} reads {self.descripcion('Mis', fila, columna)!r}, not {esperada!r}")
            if "y encima lo hundiste" in textos:
                self.hundir((fila, columna))
            if self.detalle:
                print(f"shot {len(self.mios)} at {fila},{columna}: {textos}", file=sys.stderr)
            if ("HAS GANADO!!!!!!", "He perdido. Pero la próxima me esforzaré más.") in cajas:
                return "the player"
            # The computer's turn: four ticks, boxes on a hit.
            fin = ahora() + 4 + 3 * PASO
            del_turno = []
            while True:
                del_turno += self.cerrar_cajas(vuelta, plazo=0.2)
                self.en_turno_de_la_maquina(n_mensajes)
                if ("La máquina te dice: LOSER", "Te gané, perdedor.") in del_turno:
                    self.anotar_tiro_maquina(n_mensajes, del_turno)
                    return "the computer"
                estados = self.lector.estado[n_estado:]
                if "Mi turno" in estados and estados[-1] == "Tu turno":
                    break
                if ahora() > fin:
                    raise Falla(f"the turn never came back: status line {estados}")
            self.anotar_tiro_maquina(n_mensajes, del_turno)

    def en_turno_de_la_maquina(self, desde):
        """While the computer plays, with what the message line showed since
        desde; a player of another kind presses keys here."""

    def anotar_tiro_maquina(self, desde, cajas):
        tiros = [m for m in self.lector.mensajes[desde:] if m.startswith("Mi tiro es: ") and len(m) > 12]
        if not tiros:
            raise Falla(f"no shot of the computer in the message line: {self.lector.mensajes[desde:]}")
        tiro = re.match(r"^Mi tiro es: (\d),(\d)(\. Le erré)?$", tiros[-1])
        if not tiro:
            raise Falla(f"unexpected message {tiros[-1]!r}")
        lugar = (int(tiro.group(1)), int(tiro.group(2)))
        tocado = tiro.group(3) is None
        if tocado != (("La máquina dice:", "Te dí") in cajas):
            raise Falla(f"the computer's shot {tiros[-1]!r} came with the boxes {cajas}")
        if tocado != (lugar in self.barcos):
            raise Falla(f"the computer's shot at {lugar} {'hit' if tocado else 'missed'}, "
                        f"but my fleet is {self.barcos}")
        self.disparos_maquina[lugar] = tocado
        self.comprobar_mi_grilla()


def main():
    partida = Partida(sys.argv[1], sys.argv[2])
    try:
        partida.jugar()
    except Falla as falla:
        print(f"FAIL: {falla}", file=sys.stderr)
        partida.programa.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
