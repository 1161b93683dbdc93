#!/usr/bin/python3
"""Plays one whole game of the real program from the keyboard, as teclado.py
does, with Orca listening, then checks what Orca spoke: the "SPEECH OUTPUT"
lines of its debug log, each with its time.

It fails when a cell the cursor moves to is spoken without its state, or with
another state than the screen shows; when a shot of either side, a turn change
or any other change of the status and message lines is not spoken within
0.5 s; when a box is not spoken with its title and text; when a row or column
summary, the status lines read again, the status-bar command or "where am I"
disagree with what the screen shows; when an utterance repeats more than twice
in a row; or when anything is spoken in English. Before the game, it checks that an
Orca started after the game hears it.

Usage: orca.py PROGRAM TITLE ORCA LOG PREFS   (under X with a window manager, a
session bus and the AT-SPI bus; see orca.sh)
"""
import datetime
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import teclado  # noqa: E402
from teclado import Atspi, Falla, Partida, ahora  # noqa: E402

PLAZO = 0.5  # s: from a change on the screen to its speech
# Orca with its debug output at the level of its speech, line-buffered, so
# that the log is whole whenever it is read.
ARRANQUE = """
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
orca = sys.argv[2]
sys.argv = ["orca"] + sys.argv[3:]
runpy.run_path(orca, run_name="__main__")
"""
HABLA = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: '(.*)'"
                   r"(?: voice=\S+)? ?(?:\{[^{}]*\})?\s*$")
ESTADO = re.compile(r"^(Sin disparar|Agua|Tocado)(, muestra .+)?\.?$")
# Words of Orca's own in English: roles, states, commands, messages.
INGLES = {"screen", "reader", "on", "off", "dialog", "alert", "button", "push", "check", "box",
          "label", "frame", "notification", "status", "bar", "table", "cell", "not", "found",
          "checked", "unchecked", "selected", "focused", "menu", "item", "space", "enter",
          "return", "panel", "filler", "application", "window", "row", "column"}


def sin_punto(texto):
    """The text without the full stop that Orca may add at its end."""
    return texto.rstrip(". ")


def reloj():
    return datetime.datetime.now()


# -- the sentences the game speaks, built here from what the screen shows --
def parte(descripcion):
    if descripcion == "Agua, muestra .":
        return "agua"
    if descripcion == "Tocado, muestra X":
        return "tocado"
    return descripcion[0].lower() + descripcion[1:]


def lista(lugares):
    textos = [str(k) for k in lugares]
    return textos[0] if len(textos) == 1 else ", ".join(textos[:-1]) + " y " + textos[-1]


def resumen(cabeza, descripciones):
    grupos, resto = {}, False
    for k, d in enumerate(descripciones):
        if d == "Sin disparar":
            resto = True
        else:
            grupos.setdefault(d, []).append(k)
    if not grupos:
        return f"{cabeza}: todo sin disparar."
    partes = [f"{parte(d)} en {lista(l)}" for d, l in grupos.items()]
    if resto:
        partes.append("el resto sin disparar")
    return f"{cabeza}: " + "; ".join(partes) + "."


class PartidaOida(Partida):
    """The game of teclado.py, noting when each thing happened on the screen
    and what Orca should have said for it."""

    def __init__(self, programa, orca, registro, preferencias):
        self.registro = registro
        self.orca = subprocess.Popen(["/usr/bin/python3", "-c", ARRANQUE, registro, orca,
                                      "-u", preferencias], stdout=subprocess.DEVNULL)
        self.esperar_orca()
        self.movidas = []  # (time, cell name, its state as the screen shows it)
        self.esperados = []  # (time, text Orca must speak within PLAZO, why)
        self.cambios = []  # (time, line, text): every change of the two lines
        self.ordenes = []  # (time, key) of every key sent
        self.jugadas = 0
        original = teclado.Tecla

        def tecla(nombre):
            # A player who listens: the next key once Orca has had its say.
            self.esperar_calma()
            self.ordenes.append((reloj(), nombre))
            original(nombre)
        teclado.Tecla = tecla
        super().__init__(programa)
        self.oyente = Atspi.EventListener.new(self._cambio)
        self.oyente.register("object:property-change:accessible-name")

    def esperar_orca(self):
        fin = ahora() + 60
        while ahora() < fin:
            if self.orca.poll() is not None:
                raise Falla(f"Orca ended with status {self.orca.returncode} before it spoke")
            if any(t == "Lector de pantalla activado." for _, t in self.habla()):
                return
            time.sleep(0.2)
        raise Falla("Orca did not say that it is on within 60 s")

    def esperar_calma(self, quieto=0.15, plazo=5.0):
        """Until Orca's log has not grown for `quieto` seconds: Orca has
        handled every event so far."""
        fin, tamano, desde = ahora() + plazo, -1, ahora()
        while ahora() < fin:
            self.lector.bombear()
            nuevo = os.path.getsize(self.registro)
            if nuevo != tamano:
                tamano, desde = nuevo, ahora()
            elif ahora() - desde >= quieto:
                return
            time.sleep(0.02)

    def _cambio(self, e):
        try:
            if e.source.get_role() == Atspi.Role.LABEL:
                linea = e.source.get_description()
                if linea in ("Línea de estado", "Línea de mensajes"):
                    self.cambios.append((reloj(), linea, e.source.get_name()))
        except teclado.GLib.Error:
            pass

    def habla(self):
        """Every utterance of Orca so far: (time, text). The log is read on
        from where the last call stopped."""
        if not hasattr(self, "_dichos"):
            self._dichos, self._leido, self._resto = [], 0, b""
        if not os.path.exists(self.registro):
            return self._dichos
        with open(self.registro, "rb") as registro:
            registro.seek(self._leido)
            nuevo = registro.read()
        self._leido += len(nuevo)
        lineas = (self._resto + nuevo).split(b"\n")
        self._resto = lineas.pop()
        hoy = datetime.date.today()
        for linea in lineas:
            m = HABLA.match(linea.decode("utf-8", errors="replace"))
            if m:
                h, mi, s, us = (int(g) for g in m.groups()[:4])
                cuando = datetime.datetime.combine(hoy, datetime.time(h, mi, s, us))
                if cuando > reloj() + datetime.timedelta(hours=1):
                    cuando -= datetime.timedelta(days=1)
                self._dichos.append((cuando, m.group(5).strip()))
        return self._dichos

    def esperar_dicho(self, desde, texto, plazo=3.0):
        """Until Orca has spoken texto since desde, as a player waits to hear
        where the cursor went; a miss is found by comprobar()."""
        fin = ahora() + plazo
        while ahora() < fin:
            self.lector.bombear()
            if any(t >= desde and d == texto for t, d in reversed(self.habla()[-20:])):
                return
            time.sleep(0.02)

    # -- what the game does, with what Orca must say for it -------------------
    def pulsar_hasta_foco(self, tecla, nombre):
        super().pulsar_hasta_foco(tecla, nombre)
        if teclado.NOMBRE_CELDA.match(nombre):
            self.esperar_dicho(self.ordenes[-1][0], nombre + ".")
            grilla, fila, columna = self.donde()
            self.movidas.append((self.ordenes[-1][0], nombre, self.descripcion(grilla, fila, columna)))

    def ayuda(self):
        super().ayuda()
        self.leer_lineas()

    def ubicar(self):
        super().ubicar()
        self.leer_lineas()
        self.donde_estoy()
        self.barra_de_estado()

    def ir_a(self, fila, columna):
        super().ir_a(fila, columna)
        grilla, _, _ = self.donde()
        if grilla == "Mis":
            self.jugadas += 1
            if self.jugadas % 4 == 1:
                self.leer_lineas()

    def pedir(self, tecla, texto, por):
        self.lector.bombear(0.3)  # what the last action said has been said
        Tecla = teclado.Tecla
        Tecla(tecla)
        self.esperados.append((self.ordenes[-1][0], texto, por))
        self.lector.bombear(0.6)

    def leer_lineas(self):
        """F and C on the current cell: its row and column as the screen shows them."""
        grilla, fila, columna = self.donde()
        fila_vista = [self.descripcion(grilla, fila, c) for c in range(10)]
        columna_vista = [self.descripcion(grilla, f, columna) for f in range(10)]
        self.pedir("f", resumen(f"Fila {fila}", fila_vista), f"F on {self.foco()!r}")
        self.pedir("c", resumen(f"Columna {columna}", columna_vista), f"C on {self.foco()!r}")
        estado, mensajes = self.lineas()
        self.pedir("e", f"Línea de estado{': ' + estado if estado else ' vacía'}. "
                        f"Línea de mensajes{': ' + mensajes if mensajes else ' vacía'}.",
                   f"E on {self.foco()!r}")

    def lineas(self):
        textos = {}
        for objeto in self.buscar_todos_por_descripcion(("Línea de estado", "Línea de mensajes")):
            textos[objeto.get_description()] = (objeto.get_name() or "").strip()
        return textos.get("Línea de estado", ""), textos.get("Línea de mensajes", "")

    def buscar_todos_por_descripcion(self, descripciones):
        pendientes, hallados = [self.encontrar_ventana()], []
        while pendientes:
            objeto = pendientes.pop()
            if objeto.get_description() in descripciones:
                hallados.append(objeto)
            if objeto.get_role() in (Atspi.Role.FRAME, Atspi.Role.FILLER, Atspi.Role.STATUS_BAR):
                pendientes.extend(teclado.Hijos(objeto))
        return hallados

    def donde_estoy(self):
        grilla, fila, columna = self.donde()
        self.pedir("KP_Enter", self.descripcion(grilla, fila, columna) + ".", "where am I")

    def barra_de_estado(self):
        """Orca's status-bar command (Orca+KP_Enter twice) reads the status line."""
        estado, _ = self.lineas()
        self.lector.bombear(0.3)
        teclado.Tecla("Insert+KP_Enter")
        teclado.Tecla("Insert+KP_Enter")
        desde = self.ordenes[-1][0]
        self.esperados.append((desde, "barra de estado.", "the status-bar command"))
        self.esperados.append((desde, estado + ".", "the status bar's status line"))
        # Orca goes on working quietly for most of a second after it has
        # spoken the status bar: the next key waits for the end of the command.
        self.esperar_dicho(desde, estado + ".")
        marca = os.path.getsize(self.registro)
        fin = ahora() + 5
        while ahora() < fin:
            self.lector.bombear(0.05)
            with open(self.registro, "rb") as registro:
                registro.seek(marca)
                if b"TOTAL PROCESSING TIME" in registro.read():
                    break

    # -- what Orca said ---------------------------------------------------------
    def comprobar(self):
        dichos = self.habla()
        fallas = []
        segundo = datetime.timedelta(seconds=PLAZO)

        def dicho(desde, texto, plazo=segundo):
            return any(desde <= t <= desde + plazo and sin_punto(texto) in d for t, d in dichos)

        # Each move: the cell's name, then its state as the screen shows it.
        for cuando, nombre, estado in self.movidas:
            despues = [d for t, d in dichos if cuando <= t <= cuando + segundo]
            if nombre + "." not in despues:
                fallas.append(f"the move to {nombre!r} was not spoken: {despues}")
                continue
            siguiente = despues[despues.index(nombre + ".") + 1:][:1]
            if [sin_punto(d) for d in siguiente] != [sin_punto(estado)]:
                fallas.append(f"{nombre!r} was spoken with {siguiente}, not its state {estado!r}")
        # Each change of the two lines, the shots and turns among them, within PLAZO.
        for cuando, linea, texto in self.cambios:
            if texto.strip() and not dicho(cuando - datetime.timedelta(seconds=0.05), texto.strip()):
                fallas.append(f"{linea} {texto!r} was not spoken within {PLAZO} s")
        # What was asked for.
        for cuando, texto, por in self.esperados:
            if not dicho(cuando, texto, datetime.timedelta(seconds=1.5)):
                cerca = [d for t, d in dichos if cuando <= t <= cuando + datetime.timedelta(seconds=1.5)]
                fallas.append(f"{por}: not {texto!r} but {cerca}")
        # Each box: its title, and its text in the same utterance or the next
        # one ("alerta Ayuda 1/6." "El juego consiste en: ..."). The About
        # window is told by its title and its description.
        textos = [d for _, d in dichos]
        for titulo, texto in self.lector.cajas:
            if titulo == "Acerca del autor":
                texto = "Muchas gracias por usar este programa."
            if not any(titulo in d and texto in " ".join(textos[i:i + 2]) for i, d in enumerate(textos)):
                fallas.append(f"the box {titulo!r} was not spoken with its text {texto!r}")
        # The computer's hit told before its "Te dí" box.
        for i, d in enumerate(textos):
            if "La máquina dice:" in d and "Te dí" in " ".join(textos[i:i + 2]):
                antes = [x for x in textos[max(0, i - 4):i] if re.search(r"Mi tiro es: \d,\d", x)]
                if not antes:
                    fallas.append(f"the box 'Te dí' came without where: {textos[max(0, i - 4):i + 1]}")
        # No utterance more than twice in a row.
        for i in range(len(textos) - 2):
            if textos[i] == textos[i + 1] == textos[i + 2]:
                fallas.append(f"{textos[i]!r} three times in a row")
        # Nothing in English.
        for _, d in dichos:
            ingles = INGLES & set(re.findall(r"[a-z]+", d.lower()))
            if ingles:
                fallas.append(f"English in {d!r}: {sorted(ingles)}")
        if not any(d.startswith("Teclas: F6") for d in textos):
            fallas.append("the window's keys were never spoken")
        return dichos, fallas


def tarde(programa, orca, registro, preferencias):
    """A screen reader started after the game hears it: the game first, then
    Orca, then F6 into the grids must be spoken."""
    juego = subprocess.Popen([programa])
    oyente = None
    try:
        fin = ahora() + 30
        while subprocess.run(["xdotool", "search", "--name", f"^{teclado.TITULO}$"],
                             stdout=subprocess.DEVNULL).returncode != 0:
            if ahora() > fin:
                raise Falla(f"no window {teclado.TITULO!r} within 30 s")
            time.sleep(0.2)
        oyente = subprocess.Popen(["/usr/bin/python3", "-c", ARRANQUE, registro, orca,
                                   "-u", preferencias], stdout=subprocess.DEVNULL)
        escucha = PartidaOida.__new__(PartidaOida)
        escucha.registro, escucha.orca = registro, oyente
        escucha.lector = teclado.Lector()
        escucha.esperar_orca()
        time.sleep(1)
        desde = reloj()
        subprocess.run(["xdotool", "key", "F6"], check=True)
        escucha.esperar_dicho(desde, "Tus barcos, fila 0, columna 0.", plazo=5)
        if not any(t >= desde and d == "Tus barcos, fila 0, columna 0." for t, d in escucha.habla()):
            raise Falla(f"Orca, started after the game, did not speak F6 into the grid: {escucha.habla()[-5:]}")
        print("Orca started after the game: F6 into the grid spoken")
    finally:
        juego.kill()
        juego.wait()
        if oyente is not None:
            oyente.terminate()
            try:
                oyente.wait(15)
            except subprocess.TimeoutExpired:
                oyente.kill()


def main():
    programa, teclado.TITULO, orca, registro, preferencias = sys.argv[1:6]
    partida = None
    try:
        tarde(programa, orca, registro + ".tarde", preferencias)
        partida = PartidaOida(programa, orca, registro, preferencias)
        partida.jugar()
        dichos, fallas = partida.comprobar()
    except Falla as falla:
        print(f"FAIL: {falla}", file=sys.stderr)
        if partida is not None:
            partida.programa.kill()
        return 1
    finally:
        if partida is not None:
            partida.orca.terminate()
            try:
                partida.orca.wait(15)
            except subprocess.TimeoutExpired:
                partida.orca.kill()
    estados = sum(1 for _, d in dichos if ESTADO.match(d))
    print(f"Orca spoke {len(dichos)} times: {len(partida.movidas)} moves with their states "
          f"({estados} states in all), {len(partida.cambios)} line changes, "
          f"{len(partida.esperados)} requests, {len(partida.lector.cajas)} boxes")
    if os.environ.get("ORCA_DETALLE"):
        for cuando, texto in dichos:
            print(f"{cuando:%H:%M:%S.%f} {texto}")
    for falla in fallas[:40]:
        print(f"FAIL: {falla}", file=sys.stderr)
    return 1 if fallas else 0


if __name__ == "__main__":
    sys.exit(main())
