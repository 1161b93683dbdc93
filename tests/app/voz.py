"""Orca started by a test, with what it sent to speech and to braille, from
its debug log, and what speech-dispatcher made of each message: when it
began, ended or was cancelled, which is when it was heard, as the sound plays
at its rate."""
import datetime
import os
import re
import subprocess
import time

from teclado import Falla, ahora

# Orca with its debug output at the level of its speech, line-buffered, so
# that the log is whole whenever it is read; and every message it sends to
# speech-dispatcher noted with speech-dispatcher's reports on it.
ARRANQUE = r"""
import datetime, html, re, runpy, sys
from orca import debug
from speechd import client
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
voz = open(sys.argv[2], "w", buffering=1)

def nota(mensaje, suceso, texto=""):
    voz.write(f"{datetime.datetime.now():%H:%M:%S.%f}\t{mensaje}\t{suceso}\t{texto}\n")

def anotado(enviar):
    def envio(self, texto, *args, **kwargs):
        respuesta = enviar(self, texto, *args, **kwargs)
        plano = html.unescape(re.sub(r"<[^>]*>", "", texto)).replace("\n", " ")
        nota(respuesta[2][0], "queued", plano)
        return respuesta
    return envio

client.SSIPClient.speak = anotado(client.SSIPClient.speak)
client.SSIPClient.char = anotado(client.SSIPClient.char)
recibir = client._CallbackHandler.__call__

def recibido(self, mensaje, cliente, tipo, **kwargs):
    if tipo != client.CallbackType.INDEX_MARK:
        nota(mensaje, tipo)
    return recibir(self, mensaje, cliente, tipo, **kwargs)

client._CallbackHandler.__call__ = recibido
orca = sys.argv[3]
sys.argv = ["orca"] + sys.argv[4:]
runpy.run_path(orca, run_name="__main__")
"""
LINEA = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - (SPEECH OUTPUT|BRAILLE LINE): +'(.*)'"
                   r"(?: voice=\S+)? ?(?:\{[^{}]*\})?\s*$")


def reloj():
    return datetime.datetime.now()


def segundos(desde, hasta):
    return (hasta - desde).total_seconds()


def hora(texto):
    """A time of today from HH:MM:SS.ffffff (of yesterday just after midnight)."""
    cuando = datetime.datetime.combine(datetime.date.today(), datetime.time.fromisoformat(texto))
    if cuando > reloj() + datetime.timedelta(hours=1):
        cuando -= datetime.timedelta(days=1)
    return cuando



class Dicho:
    """One message to speech-dispatcher: its text and speech-dispatcher's reports."""

    def __init__(self):
        self.texto, self.enviado, self.comienzo, self.fin, self.corte = "", None, None, None, None

    def entero(self):
        return self.comienzo is not None and self.fin is not None

    def cortado(self):
        return self.comienzo is not None and self.corte is not None

    def terminado(self):
        return self.fin is not None or self.corte is not None

    def __repr__(self):
        como = "whole" if self.entero() else "cut" if self.cortado() else "never begun" \
            if self.corte else "pending"
        return f"{self.texto!r} ({como})"


class Orca:
    """One Orca, started here, with what it sent to speech and braille and
    what speech-dispatcher made of it."""

    def __init__(self, orca, registro, preferencias):
        self.registro, self.voz = registro, registro + ".voz"
        self.proceso = subprocess.Popen(["/usr/bin/python3", "-c", ARRANQUE, registro, self.voz, orca,
                                         "-u", preferencias], stdout=subprocess.DEVNULL)
        self.lineas = {"SPEECH OUTPUT": [], "BRAILLE LINE": []}
        self.dichos = {}  # speech-dispatcher's message id -> Dicho, in the order sent
        self._leido = {self.registro: [0, b""], self.voz: [0, b""]}
        fin = ahora() + 60
        while ahora() < fin:
            if self.proceso.poll() is not None:
                raise Falla(f"Orca ended with status {self.proceso.returncode} before it spoke")
            if any(t == "Lector de pantalla activado." for _, t in self.habla()):
                return
            time.sleep(0.2)
        raise Falla("Orca did not say that it is on within 60 s")

    def _nuevas(self, archivo):
        """The whole lines added to archivo since the last call."""
        if not os.path.exists(archivo):
            return []
        leido = self._leido[archivo]
        with open(archivo, "rb") as entrada:
            entrada.seek(leido[0])
            nuevo = entrada.read()
        leido[0] += len(nuevo)
        lineas = (leido[1] + nuevo).split(b"\n")
        leido[1] = lineas.pop()
        return [linea.decode("utf-8", errors="replace") for linea in lineas]

    def _leer(self):
        for linea in self._nuevas(self.registro):
            m = LINEA.match(linea)
            if m:
                self.lineas[m.group(5)].append((hora(":".join(m.groups()[:3]) + "." + m.group(4)),
                                                m.group(6).strip()))
        for linea in self._nuevas(self.voz):
            cuando, mensaje, suceso, texto = (linea.split("\t") + [""])[:4]
            dicho = self.dichos.setdefault(mensaje, Dicho())
            if suceso == "queued":
                dicho.texto, dicho.enviado = texto.strip(), hora(cuando)
            elif suceso == "begin":
                dicho.comienzo = hora(cuando)
            elif suceso == "end":
                dicho.fin = hora(cuando)
            elif suceso == "cancel":
                dicho.corte = hora(cuando)

    def habla(self):
        """Every utterance Orca sent to speech so far: (time, text)."""
        self._leer()
        return self.lineas["SPEECH OUTPUT"]

    def braille(self):
        """Every line Orca showed in braille so far: (time, text)."""
        self._leer()
        return self.lineas["BRAILLE LINE"]

    def enviados(self, desde=None, hasta=None):
        """The messages sent to speech-dispatcher from desde until hasta."""
        self._leer()
        return [d for d in self.dichos.values() if d.enviado is not None
                and (desde is None or d.enviado >= desde) and (hasta is None or d.enviado < hasta)]

    def callado(self):
        self._leer()
        return all(d.terminado() for d in self.dichos.values())

    def terminar(self):
        self.proceso.terminate()
        try:
            self.proceso.wait(15)
        except subprocess.TimeoutExpired:
            self.proceso.kill()
