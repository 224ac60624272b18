#!/usr/bin/python3
"""Start-up of a program against a yardstick program, on one X screen.

    partida.py VEZES PASTA REFERENCIA -- PROGRAMA...

Starts REFERENCIA and PROGRAMA one after the other, VEZES times each, from
PASTA (each start in a fresh HOME under it), and times each from the exec to
the window drawn: the first DAMAGE report inside the top-level window after
it is mapped, i.e. the program's first paint reaching the screen. The memory
is the process's resident set at that moment. Prints the medians and their
ratios. Alternating the two makes the machine's load fall on both alike.
Needs DISPLAY (an Xvfb screen) and python3-xlib.
"""

import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

LIMITE_S = 30.0


def residente_kb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for linha in status:
            if linha.startswith("VmRSS:"):
                return int(linha.split()[1])
    return 0


def cpu_s(pid):
    """CPU time of all the process's threads so far (the scheduler's own count, in ns)."""
    total = 0
    for tarefa in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tarefa}/schedstat", encoding="ascii") as s:
                total += int(s.read().split()[0])
        except OSError:
            pass  # a thread that ended meanwhile
    return total / 1e9


def uma_partida(tela, comando, pasta):
    """Seconds from exec to the first paint, the resident kB and the CPU seconds then."""
    raiz = tela.screen().root
    raiz.change_attributes(event_mask=X.SubstructureNotifyMask)
    # Damage on the root reports drawing into any window on the screen.
    relatorio = raiz.damage_create(damage.DamageReportRawRectangles)
    tela.sync()
    while tela.pending_events():
        tela.next_event()
    casa = os.path.join(pasta, "casa")
    shutil.rmtree(casa, ignore_errors=True)
    os.makedirs(casa)
    ambiente = dict(os.environ, HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, ".config"),
                    XDG_RUNTIME_DIR=casa)
    inicio = time.perf_counter()
    processo = subprocess.Popen(comando, cwd=pasta, env=ambiente,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    janela = None
    try:
        while True:
            if not tela.pending_events():
                restante = LIMITE_S - (time.perf_counter() - inicio)
                if restante <= 0 or processo.poll() is not None:
                    raise RuntimeError(f"{comando[0]}: no window drawn")
                select.select([tela.fileno()], [], [], min(restante, 0.5))
                continue
            evento = tela.next_event()
            if evento.type == X.MapNotify and not evento.override and janela is None:
                g = evento.window.get_geometry()
                janela = (g.x, g.y, g.width, g.height)
            elif evento.type == tela.extension_event.DamageNotify and janela:
                a = evento.area
                x, y, w, h = janela
                if a.x < x + w and a.x + a.width > x and a.y < y + h and a.y + a.height > y:
                    segundos = time.perf_counter() - inicio
                    return segundos, residente_kb(processo.pid), cpu_s(processo.pid)
    finally:
        processo.send_signal(signal.SIGKILL)
        processo.wait()
        tela.damage_destroy(relatorio)
        tela.sync()


def main():
    if len(sys.argv) < 6 or sys.argv[4] != "--":
        sys.exit(__doc__)
    vezes, pasta = int(sys.argv[1]), sys.argv[2]
    referencia = [os.path.abspath(sys.argv[3])]
    programa = [os.path.abspath(sys.argv[5])] + sys.argv[6:]
    tela = display.Display()
    if not tela.has_extension("DAMAGE"):
        sys.exit("partida.py: the X server has no DAMAGE extension")
    tela.damage_query_version()
    medidas = {"ref": [], "prog": []}
    for _ in range(vezes):
        medidas["ref"].append(uma_partida(tela, referencia, pasta))
        medidas["prog"].append(uma_partida(tela, programa, pasta))
    ms = {k: statistics.median(s for s, _, _ in v) * 1000 for k, v in medidas.items()}
    mb = {k: statistics.median(m for _, m, _ in v) / 1024 for k, v in medidas.items()}
    cpu = {k: statistics.median(c for _, _, c in v) * 1000 for k, v in medidas.items()}
    nome = os.path.basename(programa[0])
    print(f"{nome}: {ms['prog']:.1f} ms (CPU {cpu['prog']:.1f} ms), {mb['prog']:.1f} MB; "
          f"formulário simples: {ms['ref']:.1f} ms (CPU {cpu['ref']:.1f} ms), {mb['ref']:.1f} MB "
          f"(medianas de {vezes} partidas)")
    print(f"{nome}: razão de partida {ms['prog'] / ms['ref']:.2f}x "
          f"(de CPU {cpu['prog'] / cpu['ref']:.2f}x), de memória {mb['prog'] / mb['ref']:.2f}x")


if __name__ == "__main__":
    main()
