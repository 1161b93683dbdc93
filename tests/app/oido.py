"""What the player of orca.py heard, from speech-dispatcher's reports: each
turn's result, the computer's shot and "Tu turno", whole, cut or never begun;
and the figures of a game, for a reader comparing two builds."""
import datetime
import re
import statistics

from teclado import NOMBRE_CELDA
from voz import segundos

TURNO = 1.0  # s: from the turn coming back to "Tu turno" beginning
INICIO = 5.0  # s: from the game window to the first instruction beginning
PALABRA_DE_ESTADO = re.compile(r"Sin disparar|Agua|Tocado")
RESULTADO = re.compile(r"agua|tocado|le diste|hundi|ganado", re.IGNORECASE)


def coordenadas(fila, columna):
    """The row and column of a cell as speech says them: "3,4", "fila 3, columna 4"."""
    return re.compile(rf"\b{fila}\b\D{{1,12}}\b{columna}\b")


def turnos(partida):
    """Each shot of the player's: (when fired, the cell, when the computer's
    shot showed and where, when the turn came back), the last two None
    when the game ended first."""
    disparos = [(t, NOMBRE_CELDA.match(foco or "")) for t, tecla, foco in partida.ordenes
                if tecla == "space" and (foco or "").startswith("Mis barcos")]
    disparos = [(t, (int(m.group(2)), int(m.group(3)))) for t, m in disparos]
    turnos = []
    for k, (cuando, celda) in enumerate(disparos):
        hasta = disparos[k + 1][0] if k + 1 < len(disparos) else None
        dentro = [(t, linea, texto) for t, linea, texto in partida.cambios
                  if t >= cuando and (hasta is None or t < hasta)]
        tiro = next(((t, re.match(r"^Mi tiro es: (\d),(\d)", texto)) for t, linea, texto in dentro
                     if linea == "Línea de mensajes" and re.match(r"^Mi tiro es: \d,\d", texto)), None)
        vuelta = next((t for t, linea, texto in dentro
                       if linea == "Línea de estado" and texto == "Tu turno"), None)
        lugar = (int(tiro[1].group(1)), int(tiro[1].group(2))) if tiro else None
        # What was said of the turn ends where the player moves on.
        if vuelta is not None:
            hasta = next((t for t, *_ in partida.ordenes if t > vuelta), hasta)
        turnos.append((cuando, celda, tiro[0] if tiro else None, lugar, vuelta, hasta))
    return turnos


def oido(partida):
    """What was heard of each turn and box, and the failures among it."""
    fallas = []
    jugadas = turnos(partida)
    medida = {"turnos": len(jugadas), "resultados": 0, "tiros": 0, "con_tiro": 0, "vueltas": [],
              "tu_turno_entero": 0, "tu_turno_nunca": 0, "con_vuelta": 0, "tiro_oido_tras": [],
              "con_espacio": 0}
    margen = datetime.timedelta(seconds=0.2)
    for cuando, celda, mostrado, lugar, vuelta, hasta in jugadas:
        fin_resultado = mostrado or vuelta or hasta
        resultado = [d for d in partida.orca.enviados(cuando, fin_resultado) if RESULTADO.search(d.texto)]
        if any(d.entero() for d in resultado):
            medida["resultados"] += 1
        else:
            fallas.append(f"the result of the shot at {celda} was not heard whole: {resultado}")
        if mostrado is None:
            continue
        medida["con_tiro"] += 1
        cerca = coordenadas(*lugar)
        tiro = [d for d in partida.orca.enviados(mostrado - margen, hasta) if cerca.search(d.texto)]
        enteros = [d for d in tiro if d.entero()]
        if enteros:
            medida["tiros"] += 1
            medida["tiro_oido_tras"].append(segundos(mostrado, enteros[0].fin))
        else:
            fallas.append(f"the computer's shot at {lugar} was not heard whole: {tiro}")
        if vuelta is None:
            continue
        medida["con_vuelta"] += 1
        turno = [d for d in partida.orca.enviados(mostrado - margen, hasta) if "tu turno" in d.texto.lower()]
        comienzo = next((d.comienzo for d in turno if d.comienzo), None)
        if comienzo is None:
            medida["tu_turno_nunca"] += 1
            fallas.append(f"'Tu turno' never began after the shot at {celda}: {turno}")
            continue
        # After Space while the computer played, its answer comes first.
        pidio = any(cuando <= t < (hasta or vuelta) for t, _ in getattr(partida, "espacios_en", []))
        if pidio:
            medida["con_espacio"] += 1
        else:
            medida["vueltas"].append(segundos(vuelta, comienzo))
        if segundos(vuelta, comienzo) > TURNO and not pidio:
            fallas.append(f"'Tu turno' began {segundos(vuelta, comienzo):.2f} s after the turn came back")
        if any(d.entero() for d in turno):
            medida["tu_turno_entero"] += 1
        else:
            fallas.append(f"'Tu turno' was cut after the shot at {celda}: {turno}")
    medida["cajas"], medida["cajas_enteras"] = 0, 0
    for k, (cuando, titulo, texto) in enumerate(partida.cajas_en):
        if not titulo.startswith(("Olvenca", "La máquina")):
            continue
        medida["cajas"] += 1
        hasta = partida.cajas_en[k + 1][0] if k + 1 < len(partida.cajas_en) else None
        inicio = " ".join(texto.split()[:3])
        if any(d.entero() for d in partida.orca.enviados(cuando - margen, hasta) if inicio in d.texto):
            medida["cajas_enteras"] += 1
    inicio = next((d for d in partida.orca.enviados() if "Ubique" in d.texto), None)
    if inicio is None or inicio.comienzo is None:
        fallas.append(f"the first instruction never began: {inicio}")
    elif segundos(partida.ventana_en, inicio.comienzo) > INICIO:
        fallas.append(f"the first instruction began {segundos(partida.ventana_en, inicio.comienzo):.1f} s "
                      f"after the game window, more than {INICIO} s")
    return medida, fallas


def informe(partida, medida):
    """The figures of this game, for a reader comparing two builds."""
    print(f"pace: {'listening to the end' if partida.escucha else 'a sighted player'}; "
          f"game {partida.fin - partida.inicio:.0f} s, {medida['turnos']} shots of mine")
    print(f"heard whole: my result {medida['resultados']} of {medida['turnos']}, "
          f"the computer's shot {medida['tiros']} of {medida['con_tiro']}, "
          f"'Tu turno' {medida['tu_turno_entero']} of {medida['con_vuelta']} "
          f"(never begun {medida['tu_turno_nunca']}), "
          f"box texts {medida['cajas_enteras']} of {medida['cajas']}")
    if medida["vueltas"]:
        v = sorted(medida["vueltas"])
        print(f"'Tu turno' begins after the turn came back: median {statistics.median(v):.2f} s, "
              f"max {v[-1]:.2f} s, within {TURNO} s in {sum(x <= TURNO for x in v)} of {len(v)} "
              f"(not timed: {medida['con_espacio']} turns after Space, answered first)")
    if medida["tiro_oido_tras"]:
        print(f"the computer's shot heard to its end after it showed: median "
              f"{statistics.median(medida['tiro_oido_tras']):.2f} s")
    # A whole turn as heard: from the shot to the end of what it said.
    for cuando, celda, mostrado, lugar, vuelta, hasta in turnos(partida)[:2]:
        print(f"a turn: shot at {celda}; computer's shot shown at +{segundos(cuando, mostrado or cuando):.2f} s, "
              f"turn back at +{segundos(cuando, vuelta or cuando):.2f} s")
        for d in partida.orca.enviados(cuando, hasta):
            print(f"  +{segundos(cuando, d.enviado):6.2f} s {d}"
                  + (f", {segundos(d.comienzo, d.fin or d.corte):.2f} s"
                     if d.comienzo and (d.fin or d.corte) else ""))
    movidas = []
    for cuando, *_ in partida.movidas:
        hasta = next((t for t, *_ in partida.ordenes if t > cuando), None)
        dichos = [d for d in partida.orca.enviados(cuando, hasta) if d.entero()]
        if dichos:
            movidas.append(segundos(cuando, max(d.fin for d in dichos)))
    if movidas:
        estados = sum(1 for cuando, *_ in partida.movidas
                      if any(d.entero() and PALABRA_DE_ESTADO.search(d.texto)
                             for d in partida.orca.enviados(cuando, next((t for t, *_ in partida.ordenes
                                                                      if t > cuando), None))))
        print(f"a cell move: speech ends {statistics.median(movidas):.2f} s after the key (median); "
              f"its state heard whole in {estados} of {len(partida.movidas)} moves")
    inicio = next((d for d in partida.orca.enviados() if "Ubique" in d.texto), None)
    if inicio:
        cuando = inicio.comienzo or inicio.enviado
        print(f"the start: {inicio} {'begins' if inicio.comienzo else 'sent'} "
              f"{segundos(partida.ventana_en, cuando):.1f} s after the window showed on the bus")
    informe_braille(partida.orca, partida.movidas, partida.anuncios_en, partida.cajas_en)


def informe_braille(orca, movidas, anuncios, cajas):
    braille = orca.braille()
    segundo = datetime.timedelta(seconds=1)

    def cerca(cuando):
        return [b for t, b in braille if cuando <= t <= cuando + segundo]

    con_estado = sum(1 for cuando, *_ in movidas if any(PALABRA_DE_ESTADO.search(b) for b in cerca(cuando)))
    print(f"braille: {con_estado} of {len(movidas)} moves show the cell's state; "
          f"e.g. {cerca(movidas[-1][0])[:2] if movidas else []}")
    vistos = sum(1 for cuando, texto in anuncios
                 if texto and any(texto[:12] in b for b in cerca(cuando - datetime.timedelta(seconds=0.1))))
    ejemplo = next((cerca(cuando - datetime.timedelta(seconds=0.1))[:2] for cuando, texto in anuncios
                    if texto), [])
    print(f"braille: {vistos} of {len(anuncios)} announcements shown; e.g. {ejemplo}")
    juego = [(cuando, titulo, texto) for cuando, titulo, texto in cajas if texto]
    vistas = sum(1 for cuando, titulo, texto in juego if any(texto[:12] in b for b in cerca(cuando)))
    ejemplo = next((cerca(cuando)[:2] for cuando, titulo, texto in juego if titulo == "Olvenca"), [])
    print(f"braille: {vistas} of {len(juego)} boxes show their text; e.g. {ejemplo}")
