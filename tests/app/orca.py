#!/usr/bin/python3
"""Plays one whole game of the real program from the keyboard, as teclado.py
does, with Orca listening and speaking in real time, then checks what the
player heard.

Orca runs with its debug output ("SPEECH OUTPUT" and "BRAILLE LINE" lines,
each with its time), and inside Orca every message sent to speech-dispatcher
is noted with speech-dispatcher's own reports on it: when it began, ended or
was cancelled, which is when it was heard, as the sound plays at its rate.

The player keeps a sighted player's pace: after a move it goes on once the
cell's coordinates have been heard; it fires as soon as the turn comes back
and "Tu turno" has been heard, or a second after the turn came back when
"Tu turno" has not begun by then; it closes a box once its text has been
heard (a blind player knows of a box by its speech). With
ORCA_RITMO=escucha it waits instead until speech is silent before every key.

It fails when the result of a shot of the player's, a shot of the computer or
"Tu turno" is cut or never begins; when "Tu turno" begins more than 1 s after
the turn comes back; when a cell the cursor moves to is spoken without its
state, with another state than the screen shows, or shown in braille without
its state; when the first instruction begins more than 5 s after the game
window; when Space while the computer plays is not answered with "Es mi
turno", is echoed or cuts what is being said; when flat review reads the grid
as blank or does not show it in braille; when a change of the status and
message lines is not sent to speech within 0.5 s; when a box is not spoken
with its title and text, or not shown in braille with its text; when a row or column summary, the status lines
read again, the status-bar command or "where am I" disagree with what the
screen shows; when an utterance repeats more than twice in a row; or when
anything is spoken in English. Before the game, it checks that an Orca started
after the game hears it and reviews it.

Usage: orca.py PROGRAM TITLE ORCA LOG PREFS   (under X with a window manager, a
session bus, the AT-SPI bus and a sound server; see orca.sh)
"""
import datetime
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from oido import INICIO, PALABRA_DE_ESTADO, coordenadas, informe, oido  # noqa: E402
from teclado import (NOMBRE_CELDA, Atspi, DichoDeCelda, Falla, GLib, Hijos, Partida, Tecla,  # noqa: E402
                     TextoDeAnuncio, ahora)
from voz import Orca, reloj, segundos  # noqa: E402

PLAZO = 0.5  # s: from a change on the screen to Orca sending its speech
ATENCION = 1.0  # s: how long a player waits for speech to begin before acting
LECTURA = 3.0  # s: how long the first instruction takes a sighted player to read
REVISION = 20  # s: the longest Orca may take to review a line of the window
ESTADO = re.compile(r"^(Sin disparar|Agua|Tocado)(, muestra .+)?\.?$")
EN_BLANCO = "en blanco"
# Words of Orca's own in English: roles, states, commands, messages.
INGLES = {"screen", "reader", "on", "off", "dialog", "alert", "button", "push", "check", "box",
          "label", "frame", "notification", "status", "bar", "table", "cell", "not", "found",
          "checked", "unchecked", "selected", "focused", "menu", "item", "space", "enter",
          "return", "panel", "filler", "application", "window", "row", "column"}


def sin_punto(texto):
    """The text without the full stop that Orca may add at its end."""
    return texto.rstrip(". ")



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
    """The game of teclado.py played by ear, noting when each thing happened
    on the screen and what Orca should have said for it."""

    def __init__(self, programa, titulo, orca, escucha):
        self.orca = orca
        self.escucha = escucha  # a player who waits for silence before every key
        self.movidas = []  # (time, cell's place, what it must say, its state as the screen shows it)
        self.esperados = []  # (time, text Orca must speak within PLAZO, why)
        self.cambios = []  # (time, line, text): every change of the two lines
        self.ordenes = []  # (time, key, focused name) of every key sent
        self.focos_en = []  # (time, focused name) of every focus change
        self.cajas_en = []  # (time, title, text) of every box
        self.anuncios_en = []  # (time, text) of every announcement
        self.por_oir = []  # (since, what the player waits to hear before the next key)
        self.revisiones = []  # (time, where): flat review of the current line
        self.espacios_en = []  # (time, what was being said) of Space while the computer plays
        self.espacio_en_jugada = None  # the shot of the player's after which Space was last pressed
        self.jugadas = 0
        super().__init__(programa, titulo, self.tecla_oida)
        self.oyente = Atspi.EventListener.new(self._evento)
        for tipo in ("object:property-change:accessible-name", "object:state-changed:focused",
                     "object:state-changed:showing"):
            self.oyente.register(tipo)

    def _evento(self, e):
        cuando = reloj()
        try:
            if e.type.startswith("object:property-change:accessible-name"):
                if e.source.get_role() == Atspi.Role.LABEL:
                    linea = e.source.get_description()
                    if linea in ("Línea de estado", "Línea de mensajes"):
                        self.cambios.append((cuando, linea, e.source.get_name()))
            elif e.type.startswith("object:state-changed:focused") and e.detail1 == 1:
                self.focos_en.append((cuando, e.source.get_name()))
            elif e.type.startswith("object:state-changed:showing") and e.detail1 == 1:
                if e.source.get_role() == Atspi.Role.NOTIFICATION:
                    self.anuncios_en.append((cuando, TextoDeAnuncio(e.source)))
        except GLib.Error:
            pass

    # -- the player's pace ------------------------------------------------------
    def tecla_oida(self, nombre):
        """A key once the player has heard what it waits for."""
        self.esperar_calma()
        caja = self.lector.caja
        if nombre == "Return" and caja is not None:
            self.cajas_en.append((self.focos_en[-1][0] if self.focos_en else reloj(),) + caja)
        if self.escucha:
            self.esperar_silencio()
        else:
            if not self.ordenes:
                self.oir_instruccion()
            # A player knows of a box by its speech: it is closed once its
            # text has been heard.
            # The help, which the player knows, once its text has begun.
            if nombre == "Return" and caja is not None and caja[1]:
                inicio = " ".join(caja[1].split()[:3])
                self.por_oir.append((self.cajas_en[-1][0], lambda d: inicio in d.texto, None, None, True,
                                     caja[0].startswith("Ayuda")))
            # The turn's speech may have been sent with the computer's shot.
            ultima = self.ordenes[-1][0] if self.ordenes else reloj()
            vuelta = [t for t, linea, texto in self.cambios
                      if t >= ultima and linea == "Línea de estado" and texto == "Tu turno"]
            if vuelta:
                # A player who asked with Space hears the answer out first.
                pidio = any(t >= ultima for t, _ in self.espacios_en)
                self.por_oir.append((vuelta[-1], lambda d: "tu turno" in d.texto.lower(), ultima,
                                     (lambda d: "tu turno" in d.texto.lower() or "Es mi turno" in d.texto)
                                     if pidio else None))
            for desde, que, *mas in self.por_oir:
                self.oir(desde, que, *mas)
        self.por_oir = []
        self.ordenes.append((reloj(), nombre, self.foco()))
        Tecla(nombre)

    def en_turno_de_la_maquina(self, desde):
        """Every fifth shot of the player's, Space once while the computer
        plays, as its missed shot is being spoken: the game answers, and
        what was being said goes on. The answer takes its time before "Tu
        turno", which is the player's own doing: oido() does not time that
        turn's "Tu turno"."""
        if self.escucha or self.jugadas % 5 != 3 or self.espacio_en_jugada == self.jugadas:
            return
        tiro = next((m for m in reversed(self.lector.mensajes[desde:]) if re.match(r"^Mi tiro es: \d,\d\. Le erré$", m)),
                    None)
        if tiro is None or self.lector.caja is not None or self.lector.estado[-1:] != ["Mi turno"]:
            return
        lugar = coordenadas(*re.findall(r"\d", tiro))
        diciendo = [d for d in self.orca.enviados() if lugar.search(d.texto) and d.comienzo and not d.terminado()]
        if not diciendo:
            return
        self.espacio_en_jugada = self.jugadas
        self.espacios_en.append((reloj(), diciendo[-1]))
        Tecla("space")

    def oir(self, desde, que, buscar=None, empieza=None, tras_lo_anterior=False, basta_comienzo=False):
        """Until the utterance that que picks, sent since buscar (since desde
        when None), has been heard to its end (has begun, with
        basta_comienzo), or when neither it nor what empieza picks has begun
        ATENCION s after desde; tras_lo_anterior: ATENCION s after speech fell
        silent without it."""
        buscar = buscar or desde - datetime.timedelta(seconds=0.2)
        empieza = empieza or que
        fin = ahora() + 20
        callado = None
        while ahora() < fin:
            self.lector.bombear()
            enviados = self.orca.enviados(buscar)
            if any(d.terminado() or (basta_comienzo and d.comienzo) for d in enviados if que(d)):
                return
            if tras_lo_anterior:
                if not self.orca.callado():
                    callado = None
                elif callado is None:
                    callado = reloj()
                elif segundos(callado, reloj()) > ATENCION:
                    return
            elif not any(d.comienzo for d in enviados if empieza(d)) and segundos(desde, reloj()) > ATENCION:
                return
            time.sleep(0.02)

    def oir_instruccion(self):
        """At the start, what to do first, as a sighted player reads it: once
        it has begun (oido() fails when that takes more than INICIO s), until
        it has been heard for LECTURA s, or has ended."""
        def comienzo():
            return next((d.comienzo for d in self.orca.enviados(self.ventana_en)
                         if "Ubique" in d.texto and d.comienzo), None)
        while comienzo() is None and segundos(self.ventana_en, reloj()) < INICIO + ATENCION:
            self.lector.bombear(0.02)
        if comienzo() is not None:
            while not any(d.terminado() for d in self.orca.enviados(self.ventana_en) if "Ubique" in d.texto) \
                    and segundos(comienzo(), reloj()) < LECTURA:
                self.lector.bombear(0.02)

    def esperar_silencio(self):
        """Until everything sent to speech has been spoken or cancelled."""
        fin = ahora() + 60
        while ahora() < fin and not self.orca.callado():
            self.lector.bombear(0.05)
        self.esperar_calma()

    def esperar_calma(self, quieto=0.15, plazo=5.0):
        """Until Orca's log has not grown for `quieto` seconds: Orca has
        handled every event so far."""
        fin, tamano, desde = ahora() + plazo, -1, ahora()
        while ahora() < fin:
            self.lector.bombear()
            nuevo = os.path.getsize(self.orca.registro)
            if nuevo != tamano:
                tamano, desde = nuevo, ahora()
            elif ahora() - desde >= quieto:
                return
            time.sleep(0.02)

    def esperar_dicho(self, desde, texto, plazo=3.0):
        """Until Orca has sent texto to speech since desde; a miss is found by comprobar()."""
        fin = ahora() + plazo
        while ahora() < fin:
            self.lector.bombear()
            if any(t >= desde and d == texto for t, d in reversed(self.orca.habla()[-20:])):
                return
            time.sleep(0.02)

    # -- what the game does, with what Orca must say for it -------------------
    def leer_controles(self, ventana):
        self.ventana_en = reloj()
        super().leer_controles(ventana)

    def pulsar_hasta_foco(self, tecla, nombre):
        super().pulsar_hasta_foco(tecla, nombre)
        celda = NOMBRE_CELDA.match(nombre)
        if celda:
            desde = self.ordenes[-1][0]
            dicho = self.dicho()
            self.esperar_dicho(desde, dicho + ".")
            grilla, fila, columna = self.donde()
            self.movidas.append((desde, nombre, dicho, self.descripcion(grilla, fila, columna)))
            lugar = coordenadas(fila, columna)
            self.por_oir.append((desde, lambda d: lugar.search(d.texto)))

    def ayuda(self):
        super().ayuda()
        self.leer_lineas()

    def ubicar(self):
        super().ubicar()
        self.leer_lineas()
        self.donde_estoy()
        self.barra_de_estado()
        self.revisar("on my grid with the fleet placed")

    def ir_a(self, fila, columna):
        super().ir_a(fila, columna)
        grilla, _, _ = self.donde()
        if grilla == "Mis":
            self.jugadas += 1
            if self.jugadas % 4 == 1:
                self.leer_lineas()

    def pedir(self, tecla, texto, por):
        self.tecla(tecla)
        desde = self.ordenes[-1][0]
        self.esperados.append((desde, texto, por))
        self.esperar_dicho(desde, texto)

    def revisar(self, donde):
        """Orca's flat review reads the current line (KP_Up, the keypad's 8)."""
        self.tecla("KP_Up")
        desde = self.ordenes[-1][0]
        self.revisiones.append((desde, donde))
        revision_oida(self.orca, desde, self.lector.bombear)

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
                pendientes.extend(Hijos(objeto))
        return hallados

    def donde_estoy(self):
        self.pedir("KP_Enter", self.dicho() + ".", "where am I")

    def barra_de_estado(self):
        """Orca's status-bar command (Orca+KP_Enter twice) reads the status line."""
        estado, _ = self.lineas()
        self.tecla("Insert+KP_Enter")
        # The second press at once, or Orca takes it for a press of its own.
        Tecla("Insert+KP_Enter")
        desde = self.ordenes[-1][0]
        self.esperados.append((desde, "barra de estado.", "the status-bar command"))
        self.esperados.append((desde, estado + ".", "the status bar's status line"))
        # Orca goes on working quietly for most of a second after it has
        # spoken the status bar: the next key waits for the end of the command.
        self.esperar_dicho(desde, estado + ".")
        marca = os.path.getsize(self.orca.registro)
        fin = ahora() + 5
        while ahora() < fin:
            self.lector.bombear(0.05)
            with open(self.orca.registro, "rb") as registro:
                registro.seek(marca)
                if b"TOTAL PROCESSING TIME" in registro.read():
                    break

    # -- what Orca sent ---------------------------------------------------------
    def comprobar_envios(self):
        """What Orca sent to speech and braille against what the screen showed."""
        dichos = self.orca.habla()
        braille = self.orca.braille()
        fallas = []
        segundo = datetime.timedelta(seconds=PLAZO)

        def dicho(desde, texto, plazo=segundo):
            return any(desde <= t <= desde + plazo and sin_punto(texto) in d for t, d in dichos)

        # Each move: the cell's state as the screen shows it, its row and
        # column, the grid's name when the grid changed, and nothing of it
        # again; in braille its place and its state.
        for k, (cuando, nombre, esperado, estado) in enumerate(self.movidas):
            despues = [d for t, d in dichos if cuando <= t <= cuando + segundo]
            if esperado + "." not in despues:
                fallas.append(f"the move to {nombre!r} was not spoken as {esperado!r}: {despues}")
                continue
            siguiente = despues[despues.index(esperado + ".") + 1:][:1]
            if [sin_punto(d) for d in siguiente] == [sin_punto(estado)]:
                fallas.append(f"{nombre!r} was spoken with its state twice: {esperado!r}, {siguiente}")
            lineas = [b for t, b in braille if cuando <= t <= cuando + segundo]
            if not any(f"{nombre}. {estado}" in b for b in lineas):
                fallas.append(f"{nombre!r} was shown in braille without its place and state {estado!r}: {lineas}")
        # Each announcement that Orca spoke it also flashed in braille.
        for cuando, texto in self.anuncios_en:
            for t, d in dichos:
                if t >= cuando and texto and sin_punto(d) == sin_punto(texto):
                    if not any(t - segundo <= tb <= t + segundo and sin_punto(b) == sin_punto(texto)
                               for tb, b in braille):
                        fallas.append(f"the announcement {texto!r} was spoken and not shown in braille")
                    break
        # Each change of the two lines within PLAZO, in the game's words: the
        # computer's shot by its row and column, and neither "Mi turno" nor
        # "Mi tiro es:" before the target; the player's shot by its result,
        # which oido() follows.
        for cuando, linea, texto in self.cambios:
            texto = texto.strip()
            desde = cuando - datetime.timedelta(seconds=0.05)
            tiro = re.match(r"^Mi tiro es: (\d),(\d)", texto)
            if not texto or texto in ("Mi turno", "Mi tiro es:") or texto.startswith("Tu tiro fue:"):
                continue
            # What to do at the start, the window's description tells.
            if cuando == self.cambios[0][0] and any(texto in d.texto for d in self.orca.enviados()):
                continue
            if tiro:
                lugar = coordenadas(*tiro.groups())
                if not any(desde <= t <= desde + segundo and lugar.search(d) for t, d in dichos):
                    fallas.append(f"{linea} {texto!r}: its row and column not spoken within {PLAZO} s")
            elif not dicho(desde, texto):
                fallas.append(f"{linea} {texto!r} was not spoken within {PLAZO} s")
        # After a ship is placed, the size the game chose next.
        ubicados = [t for t, tecla, foco in self.ordenes
                    if tecla == "space" and (foco or "").startswith("Tus barcos")]
        for cuando in ubicados[:-1]:
            if not any(cuando <= t <= cuando + 3 * segundo and re.search(r"\bBarco \d", d) for t, d in dichos):
                fallas.append(f"no size spoken after the ship placed at {cuando:%H:%M:%S.%f}")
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
        # Each box on the braille display: its text beside its title.
        for cuando, titulo, texto in self.cajas_en:
            if texto and not any(cuando - segundo <= t <= cuando + 2 * segundo and texto[:12] in b
                                 for t, b in braille):
                fallas.append(f"the box {titulo!r} was not shown in braille with its text {texto!r}")
        # No utterance more than twice in a row.
        for i in range(len(textos) - 2):
            if textos[i] == textos[i + 1] == textos[i + 2]:
                fallas.append(f"{textos[i]!r} three times in a row")
        # Nothing in English.
        for _, d in dichos:
            ingles = INGLES & set(re.findall(r"[a-z]+", d.lower()))
            if ingles:
                fallas.append(f"English in {d!r}: {sorted(ingles)}")
        if not any("Teclas:" in d for d in textos):
            fallas.append("the window's keys were never spoken")
        fallas += revision_vacia(self.orca, self.revisiones)
        if not self.escucha:
            fallas += espacios_oidos(self.orca, self.espacios_en)
        return fallas


def espacios_oidos(orca, espacios):
    """Space while the computer plays: "Es mi turno" heard whole after what
    was being said, which goes on to its end; the key not echoed."""
    fallas = []
    for cuando, diciendo in espacios:
        despues = orca.enviados(cuando, cuando + datetime.timedelta(seconds=PLAZO + 0.5))
        respuesta = [d for d in despues if "Es mi turno" in d.texto]
        print(f"Space while the computer plays: {diciendo} then {despues}")
        if not any(d.entero() for d in respuesta):
            fallas.append(f"Space while the computer plays: 'Es mi turno' not heard whole: {despues}")
        if not diciendo.entero():
            fallas.append(f"Space while the computer plays cut {diciendo}")
        if any(d.texto.startswith("espacio") for d in despues):
            fallas.append(f"Space while the computer plays was echoed: {despues}")
    if not espacios:
        fallas.append("no Space while the computer plays: the game never gave the moment for it")
    return fallas


def revision_oida(orca, desde, esperar):
    """Until flat review's speech of the line has begun and the line is on
    the braille display: Orca takes seconds to gather the window's objects
    first."""
    fin = ahora() + REVISION
    while ahora() < fin and not (any(d.comienzo or d.terminado() for d in orca.enviados(desde))
                                 and revision_en_braille(orca, desde)):
        esperar(0.05)


def revision_en_braille(orca, desde):
    """The braille lines since desde that show cells of a row with their states."""
    return [b for t, b in orca.braille() if t >= desde and PALABRA_DE_ESTADO.search(b)
            and b.count("fila") > 1]


def revision_vacia(orca, revisiones):
    """Flat review of a line of a grid must read its cells with their states:
    the first thing spoken after the key, and on the braille display."""
    fallas = []
    for cuando, donde in revisiones:
        dichos = [d.texto for d in orca.enviados(cuando)][:1]
        print(f"flat review of the current line {donde}: {dichos[:3]}")
        if not dichos or all(EN_BLANCO in d or not d for d in dichos):
            fallas.append(f"flat review {donde} is blank: {dichos}")
        elif not any(PALABRA_DE_ESTADO.search(d) for d in dichos):
            fallas.append(f"flat review {donde} reads no cell's state: {dichos}")
        braille = revision_en_braille(orca, cuando)
        print(f"flat review of the current line {donde} in braille: {braille[:1]}")
        if not braille:
            fallas.append(f"flat review {donde} is not shown in braille")
    return fallas


def tarde(programa, titulo, orca, registro, preferencias):
    """A screen reader started after the game hears it: the game first, then
    Orca, then F6 into the grids must be spoken, and flat review reads the grid."""
    juego = subprocess.Popen([programa])
    oyente = None
    try:
        fin = ahora() + 30
        while subprocess.run(["xdotool", "search", "--name", f"^{titulo}$"],
                             stdout=subprocess.DEVNULL).returncode != 0:
            if ahora() > fin:
                raise Falla(f"no window {titulo!r} within 30 s")
            time.sleep(0.2)
        oyente = Orca(orca, registro, preferencias)
        time.sleep(1)
        desde = reloj()
        Tecla("F6")
        esperado = DichoDeCelda("Tus", 0, 0, "Sin disparar", True) + "."
        fin = ahora() + 5
        while ahora() < fin and not any(t >= desde and d == esperado for t, d in oyente.habla()):
            time.sleep(0.05)
        if not any(t >= desde and d == esperado for t, d in oyente.habla()):
            raise Falla(f"Orca, started after the game, did not speak F6 into the grid: {oyente.habla()[-5:]}")
        print("Orca started after the game: F6 into the grid spoken")
        time.sleep(1)
        desde = reloj()
        Tecla("KP_Up")
        revision_oida(oyente, desde, time.sleep)
        return revision_vacia(oyente, [(desde, "with Orca started after the game")])
    finally:
        juego.kill()
        juego.wait()
        if oyente is not None:
            oyente.terminar()
            parar_speech_dispatcher()


def parar_speech_dispatcher():
    """Ends the speech-dispatcher that an Orca started, so that the next Orca
    starts its own: one left from an Orca that ended while speaking plays
    nothing for about a minute to the next."""
    archivo = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(archivo) as pid:
            proceso = int(pid.read().strip())
    except (OSError, ValueError):
        return
    try:
        os.kill(proceso, 15)
    except ProcessLookupError:
        return
    fin = ahora() + 10
    while ahora() < fin and os.path.exists(f"/proc/{proceso}"):
        time.sleep(0.05)
    if os.path.exists(f"/proc/{proceso}"):
        raise Falla(f"speech-dispatcher ({proceso}) did not end within 10 s")


def main():
    programa, titulo, orca, registro, preferencias = sys.argv[1:6]
    escucha = os.environ.get("ORCA_RITMO") == "escucha"
    partida = None
    oyente = None
    try:
        fallas = tarde(programa, titulo, orca, registro + ".tarde", preferencias)
        oyente = Orca(orca, registro, preferencias)
        partida = PartidaOida(programa, titulo, oyente, escucha)
        partida.jugar()
        partida.fin = ahora()
        fallas += partida.comprobar_envios()
        medida, oidas = oido(partida)
        fallas += oidas
    except Falla as falla:
        print(f"FAIL: {falla}", file=sys.stderr)
        if partida is not None:
            partida.programa.kill()
        return 1
    finally:
        if oyente is not None:
            oyente.terminar()
    dichos = oyente.habla()
    estados = sum(1 for _, d in dichos if ESTADO.match(d))
    print(f"Orca spoke {len(dichos)} times: {len(partida.movidas)} moves with their states "
          f"({estados} states in all), {len(partida.cambios)} line changes, "
          f"{len(partida.esperados)} requests, {len(partida.lector.cajas)} boxes")
    informe(partida, medida)
    if os.environ.get("ORCA_DETALLE"):
        for d in oyente.enviados():
            print(f"{d.enviado:%H:%M:%S.%f} {d}")
    for falla in fallas[:40]:
        print(f"FAIL: {falla}", file=sys.stderr)
    if len(fallas) > 40:
        print(f"FAIL: and {len(fallas) - 40} more", file=sys.stderr)
    return 1 if fallas else 0


if __name__ == "__main__":
    sys.exit(main())
