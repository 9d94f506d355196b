#!/usr/bin/env bash
# The README's run command on a first start, headless: a fresh home folder, the programs of an
# already built BUILD_DIR (no set-up, no build), a display of its own. Passes once the launcher
# shows its login dialog; fails when run.sh ends first or the dialog never comes.
# Usage: RunTest.sh <build dir>
set -uo pipefail
BUILD=$(cd "${1:?build dir}" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d /tmp/carrovelox-runtest.XXXXXX)
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "RunTest: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# A display and a port nobody uses now.
for n in $(seq 150 250); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { DISPLAY_NUM=$n; break; }
done
# run.sh puts the homologation authority and the mail sink on the next two ports: all three must
# be free, and below the kernel's ephemeral range, where the other tests' servers running beside
# this one take theirs.
PORT=$(python3 - <<'PY'
import random, socket
for _ in range(500):
    port = random.randrange(20000, 32000, 3)
    socks = [socket.socket(), socket.socket(), socket.socket()]
    try:
        for i, s in enumerate(socks):
            s.bind(("127.0.0.1", port + i))
    except OSError:
        continue
    finally:
        for s in socks: s.close()
    print(port); break
PY
)

Xvfb ":$DISPLAY_NUM" -screen 0 1280x900x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
RUN=
cleanup() {
  # run.sh and what it started run in a process group of their own
  [ -n "$RUN" ] && kill -- -"$RUN" 2>/dev/null
  [ -n "$RUN" ] && wait "$RUN" 2>/dev/null
  kill "$XVFB" 2>/dev/null
  wait "$XVFB" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 1 50); do
  xwininfo -root -display ":$DISPLAY_NUM" >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir -p "$WORK/home"
HOME="$WORK/home" CARROVELOX_HOME="$WORK/home/Carrovelox 3.0" CARROVELOX_PORT=$PORT CARROVELOX_NO_BUILD=1 \
  BUILD_DIR="$BUILD" DISPLAY=":$DISPLAY_NUM" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK" \
  setsid bash "$SRC/scripts/run.sh" >"$WORK/run.log" 2>&1 &
RUN=$!

for _ in $(seq 1 600); do
  if xwininfo -root -tree -display ":$DISPLAY_NUM" 2>/dev/null | grep -q '"Login (Carrovelox'; then
    echo "RunTest: the launcher shows its login dialog"
    # beside it the homologation authority, and the demo laid out to use it
    INSTALL="$WORK/home/Carrovelox 3.0"
    for f in Certificados/certificado-demonstracao.pfx Certificados/ac-confiaveis.pem cteServidoresHom.ini mdfeServidoresHom.ini; do
      [ -s "$INSTALL/$f" ] || { echo "RunTest: $f was not laid into the installation"; cat "$WORK/run.log"; exit 1; }
    done
    grep -q "homologation authority listening on port $((PORT + 1))" "$WORK/run.log" &&
      grep -q "demo branches 01, 02 issue CT-e and MDF-e in homologation" "$WORK/run.log" ||
      { echo "RunTest: the homologation authority or the demo's certificate is missing"; cat "$WORK/run.log"; exit 1; }
    # beside them the mail sink, and the demo's mailboxes on this machine pointed at it
    grep -q "mail sink listening on port $((PORT + 2))" "$WORK/run.log" &&
      grep -q "demo mailboxes send to the mail sink on 127.0.0.1 port $((PORT + 2))" "$WORK/run.log" ||
      { echo "RunTest: the mail sink or the demo's mailboxes pointed at it are missing"; cat "$WORK/run.log"; exit 1; }
    # every party of the demo's registers carries a valid CNPJ or CPF: the server's
    # inconsistent-clients job inactivates the others, and a clerk could not pick them
    python3 - "$INSTALL/Carrovelox.db" <<'PY' || { echo "RunTest: the demo holds invalid documents"; exit 1; }
import sqlite3, sys
def digito(base, pesos):
    r = sum(int(d) * p for d, p in zip(base, pesos)) % 11
    return '0' if r < 2 else str(11 - r)
def valido(doc):
    d = ''.join(c for c in doc if c.isdigit())
    if len(d) == 14:
        p1 = [5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]
        return d[12] == digito(d[:12], p1) and d[13] == digito(d[:13], [6] + p1)
    if len(d) == 11 and len(set(d)) > 1:
        return d[9] == digito(d[:9], range(10, 1, -1)) and d[10] == digito(d[:10], range(11, 1, -1))
    return False
db = sqlite3.connect(sys.argv[1])
db.create_collation("CI", lambda a, b: (a.rstrip().upper() > b.rstrip().upper()) - (a.rstrip().upper() < b.rstrip().upper()))
ruins = [(t, d) for t, c in (("EMPRESA", "Cnpj"), ("FILIAL", "Cnpj"), ("CLIENTE", "Cnpj"), ("MotoristaProprietario", "CnpjCpf"))
         for (d,) in db.execute(f"select {c} from {t}") if not valido(d or "")]
for t, d in ruins:
    print(f"RunTest: {t} holds the invalid document {d!r}")
sys.exit(1 if ruins else 0)
PY
    # the demo's seeded CT-e stand as seeded, and no start sends them in anybody's name
    for _ in $(seq 1 120); do
      if python3 - "$INSTALL/Carrovelox.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.create_collation("CI", lambda a, b: (a.rstrip().upper() > b.rstrip().upper()) - (a.rstrip().upper() < b.rstrip().upper()))
rows = db.execute("select CodigoDoErroCte, Coalesce(NumeroDoProtocolo, ''), Coalesce(UsuarioEnvioRemotoCte, '') from CONHECIMENTO "
                  "where FilialLancamento='01' and Controle in ('000000009005', '000000009006') order by Controle").fetchall()
# seeded authorised and cancelled with their demonstration protocols; none handed to the sender
ok = [r[0].strip() for r in rows] == ['100', '101'] and all(p.strip() and not u.strip() for _, p, u in rows)
sys.exit(0 if ok else 1)
PY
      then
        echo "RunTest: the demo's CT-e stand as seeded, sent by nobody"
        # the launcher ends: run.sh stops what it started and leaves their logs
        LAUNCHER=$(pgrep -P "$RUN" -x carrovelox)
        [ -n "$LAUNCHER" ] && kill "$LAUNCHER"
        for _ in $(seq 1 100); do
          state=$(ps -o stat= -p "$RUN" 2>/dev/null)
          { [ -z "$state" ] || [[ $state == Z* ]]; } && break
          sleep 0.1
        done
        for f in carrovelox-server carrovelox-sefaz carrovelox-correio; do
          grep -q "listening on port" "$INSTALL/Logs/$f.log" 2>/dev/null ||
            { echo "RunTest: $f's log did not stay in the installation"; ls -la "$INSTALL/Logs"; exit 1; }
        done
        echo "RunTest: the logs stay in $INSTALL/Logs"
        exit 0
      fi
      sleep 1
    done
    echo "RunTest: the demo's CT-e do not stand as seeded (authorised and cancelled, not handed to the sender)"
    cat "$WORK/run.log"
    exit 1
  fi
  if ! kill -0 "$RUN" 2>/dev/null; then
    echo "RunTest: run.sh ended before the login dialog"
    cat "$WORK/run.log"
    exit 1
  fi
  sleep 0.2
done
echo "RunTest: no login dialog after 120 s; windows:"
xwininfo -root -tree -display ":$DISPLAY_NUM" | grep '"' | head -20
cat "$WORK/run.log"
exit 1
