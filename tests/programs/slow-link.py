#!/usr/bin/env python3
"""slow-link.py BIN CASE: a purchase in the shop, made by taps in the real game against a real service on SQLite,
while the link or the service misbehaves as CASE says. Afterwards the ingots that the service took and the coins that
the game gave must agree: taken once and delivered.

The game talks to the service through a proxy on loopback that can hold replies back, swallow them or cut the link.
The driver's clock is virtual and stands still while a request is in flight, so a copy that the link holds up takes
its real time, but the pauses between copies pass only in frames: the script asks for about one second of frames for
each real second, as a player's device would run them.
"""
import contextlib
import ctypes
import json
import os
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

# The coins tab's fourth row.
ROW = 'list/item[4]'
PRICE = 988
COINS = 1000000
# Enough for two, so that a second charge shows.
GRANT = 2 * PRICE
# Well inside the 540 s in which the game asks again.
PATIENCE = 200

SLOW_TIP = '网络较慢，服务器确认后将自动完成'
UNCONFIRMED_TIP = '未能确认本次操作，请稍后查看'
REFUSED_TIP = '操作未成功，没有扣除任何费用'
COINS_TIP = f'获得金币 +{COINS}'


class Failed(Exception):
    pass


# The answer of a launch that was killed mid-command.
ENDED = object()


def die_with_parent():
    """Runs in each child before it starts: it is killed when this script ends, however it ends."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


def reset(sock):
    """Closes with a reset, as a link that drops a connection does: nothing more of it arrives."""
    with contextlib.suppress(OSError):
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
        sock.close()


class Proxy:
    """Carries the game's connections to the service. Its mode says what becomes of the service's replies:
    'pass', 'hold' (each reply leaves `delay` seconds after it came), 'swallow' (dropped), or 'cut' (every connection
    is reset, and new ones are reset as they come)."""

    def __init__(self, upstream_port):
        self.upstream_port = upstream_port
        self.mode = 'pass'
        self.delay = 0.0
        self.requests = []  # (seconds since start, action, rid)
        self.resets = 0  # connections reset before they carried anything
        self.started = time.monotonic()
        self.lock = threading.Lock()
        self.listener = socket.create_server(('127.0.0.1', 0))
        self.port = self.listener.getsockname()[1]
        self.closing = False
        threading.Thread(target=self.accept, daemon=True).start()

    def set(self, mode, delay=0.0):
        with self.lock:
            self.mode, self.delay = mode, delay

    def accept(self):
        while not self.closing:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            if self.mode == 'cut':
                self.reset_unused(client)
                continue
            threading.Thread(target=self.carry, args=(client,), daemon=True).start()

    def reset_unused(self, client):
        with self.lock:
            self.resets += 1
        reset(client)

    def note(self, data):
        for target in re.findall(rb'(?:GET|POST) (\S+) HTTP', data):
            query = target.decode(errors='replace')
            action = re.search(r'[?&]act=([^&]*)', query)
            rid = re.search(r'[?&]rid=([^&]*)', query)
            with self.lock:
                self.requests.append((time.monotonic() - self.started, action and action.group(1),
                                      rid and rid.group(1)))

    def carry(self, client):
        try:
            upstream = socket.create_connection(('127.0.0.1', self.upstream_port), timeout=5)
        except OSError:
            return self.reset_unused(client)
        held = []  # (when it may leave, bytes)
        watched = [client, upstream]
        try:
            while not self.closing and self.mode != 'cut':
                now = time.monotonic()
                while held and held[0][0] <= now:
                    client.sendall(held.pop(0)[1])
                if upstream not in watched and not held:
                    break
                wait = min(0.05, held[0][0] - now) if held else 0.05
                readable, _, _ = select.select(watched, [], [], max(wait, 0))
                if client in readable:
                    data = client.recv(65536)
                    if not data:
                        break
                    self.note(data)
                    upstream.sendall(data)
                if upstream in readable:
                    data = upstream.recv(65536)
                    with self.lock:
                        mode, delay = self.mode, self.delay
                    if not data:
                        # The service closed: what it answered before still leaves on time.
                        watched.remove(upstream)
                    elif mode == 'hold':
                        held.append((time.monotonic() + delay, data))
                    elif mode == 'pass':
                        client.sendall(data)
        except OSError:
            pass
        reset(client)
        reset(upstream)

    def copies(self, action):
        with self.lock:
            return [(at, rid) for at, act, rid in self.requests if act == action]

    def close(self):
        self.closing = True
        self.listener.close()


class Service:
    def __init__(self, bin_dir, work):
        self.program = os.path.join(bin_dir, 'tovrane-server')
        self.db = os.path.join(work, 'service.db')
        self.log = open(os.path.join(work, 'service.log'), 'ab')
        self.port = 0
        self.process = None

    def start(self):
        # In a session of its own: were it stopped in this script's process group when that group lost its last
        # link to a parent outside it (as when whatever launched the tests ends first), the kernel would hang it up.
        self.process = subprocess.Popen(
            [self.program, 'serve', '--db', self.db, '--port', str(self.port)], stdout=subprocess.PIPE,
            stderr=self.log, preexec_fn=die_with_parent, start_new_session=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 30)
        line = self.process.stdout.readline().decode() if ready else ''
        found = re.search(r'Listening on http://127\.0\.0\.1:(\d+)', line)
        if not found:
            raise Failed(f'the service did not start: {line!r}')
        self.port = int(found.group(1))

    def signal(self, number):
        self.process.send_signal(number)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def grant(self, player, yb):
        subprocess.run([self.program, 'grant', '--db', self.db, '--player', str(player), '--yb', str(yb)],
                       check=True, stderr=self.log, timeout=30)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Game:
    """One launch of the game through the driver."""

    def __init__(self, bin_dir, work, proxy_port):
        self.log = open(os.path.join(work, 'game.log'), 'ab')
        self.process = subprocess.Popen(
            [os.path.join(bin_dir, 'tovrane-drive'), '--data-dir', os.path.join(work, 'data'), '--server',
             f'http://127.0.0.1:{proxy_port}/'],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, preexec_fn=die_with_parent,
            # A killed game leaves its scratch folder behind: it goes with the work folder.
            env={**os.environ, 'TMPDIR': work})
        self.tips = []

    def __call__(self, command, timeout=PATIENCE, may_end=False):
        with contextlib.suppress(BrokenPipeError):
            self.process.stdin.write((command + '\n').encode())
            self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            raise Failed(f'{command}: no answer in {timeout} s')
        line = self.process.stdout.readline()
        if line:
            return json.loads(line)
        if may_end:
            return ENDED
        raise Failed(f'{command}: the game ended with status {self.process.wait()}')

    def collect_tips(self):
        self.tips += self('tips')
        return self.tips

    def kill(self):
        self.process.kill()
        self.process.wait()

    def end(self):
        if self.process.poll() is None:
            with contextlib.suppress(OSError):
                self.process.stdin.close()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.kill()


def play(game, seconds):
    """Runs frames at about the pace of real time: half a second of them each half a second, or less while a request
    holds them up."""
    for _ in range(round(seconds * 2)):
        paced = time.monotonic()
        game('wait 0.5')
        time.sleep(max(0.0, 0.5 - (time.monotonic() - paced)))


def play_until_delivered(game, coins, since):
    """Plays until the coins come or the game gives up, and a little longer, so that a second delivery would show.
    The seconds that it took, or None."""
    while time.monotonic() - since < PATIENCE:
        play(game, 0.5)
        if game('get user.gold') != coins or {UNCONFIRMED_TIP, REFUSED_TIP} & set(game.collect_tips()):
            taken = time.monotonic() - since
            play(game, 3)
            return taken
    return None


# Each case: what is done before the tap that buys, then what is done at each second after it, in real time.
CASES = {
    # Every reply of the service held back: the first copy's 20 s cover 7 s, and the second's 30 s cover 20 s.
    'replies-held-7s': ([('hold', 7)], []),
    'replies-held-20s': ([('hold', 20)], []),
    # The service stopped, so that it answers nothing, and then carrying on with the copies that waited.
    'service-stalled-19s': ([('stop',)], [(19, 'continue')]),
    'service-stalled-60s': ([('stop',)], [(60, 'continue')]),
    # The service acts on the purchase, and the link is cut while its answer is on the way.
    'link-cut-30s': ([('hold', 3)], [(1, 'cut'), (31, 'pass')]),
    # The service acts on the purchase, its answer is lost, and it is killed; it comes back on the same database.
    'service-killed-20s': ([('swallow',)], [(1, 'kill'), (1, 'pass'), (21, 'start')]),
    # The game is closed while the service stalls, and launched again after it.
    'game-closed-in-stall': ([('stop',)], [(5, 'close'), (25, 'continue'), (26, 'launch')]),
}


def run(bin_dir, case, work):
    service = Service(bin_dir, work)
    proxy = None
    games = []
    try:
        service.start()
        proxy = Proxy(service.port)
        launch = lambda: games.append(Game(bin_dir, work, proxy.port)) or games[-1]
        game = launch()
        game('hub')
        player = game('get server.id')
        service.grant(player, GRANT)
        game('hub')
        for _ in range(20):
            if game('get server.yb') == GRANT:
                break
            play(game, 0.5)
        else:
            raise Failed(f'the granted {GRANT} ingots did not come')
        coins = game('get user.gold')
        game('tap btn_shop')
        game('tap btn_tab1')
        if game(f'text {ROW}/lbl_yb') != str(PRICE):
            raise Failed(f'{ROW} is not the row that costs {PRICE}')
        game.collect_tips()
        game.tips.clear()

        def act(step):
            what = step[0]
            if what in ('hold', 'swallow', 'cut', 'pass'):
                proxy.set(what, *step[1:])
            elif what == 'stop':
                service.signal(signal.SIGSTOP)
            elif what == 'continue':
                service.signal(signal.SIGCONT)
            elif what == 'kill':
                service.kill()
            elif what == 'start':
                service.start()
            elif what == 'close':
                games[-1].kill()
            elif what == 'launch':
                launch()

        before, after = CASES[case]
        for step in before:
            act(step)
        tapped = time.monotonic()
        outcome = {}

        def buy():
            try:
                if game(f'tap {ROW}/btn_buy', may_end=True) is not ENDED:
                    outcome['seconds'] = play_until_delivered(game, coins, tapped)
            except Exception as fault:  # Reported once the steps are done.
                outcome['fault'] = fault

        buyer = threading.Thread(target=buy)
        buyer.start()
        for at, *step in after:
            time.sleep(max(0.0, tapped + at - time.monotonic()))
            act(step)
        buyer.join()
        if 'fault' in outcome:
            raise outcome['fault']
        if games[-1] is not game:
            # The game that bought was closed: the one launched after it asks again.
            game = games[-1]
            game('hub')
            outcome['seconds'] = play_until_delivered(game, coins, tapped)
        tips = game.collect_tips()
        held_coins = game('get user.gold')
        game.end()

        # A new launch reads the save, and logs in afresh: its record holds what the service took.
        proxy.set('pass')
        check = launch()
        check('hub')
        saved_coins, yb = check('get user.gold'), check('get server.yb')
        check.end()

        copies = proxy.copies('buyItem')
        taken = (GRANT - yb) / PRICE
        given = (saved_coins - coins) / COINS
        seconds = outcome.get('seconds')
        print(json.dumps({
            'case': case, 'seconds to the coins': seconds and round(seconds, 1),
            'copies': len(copies), 'ids': len({rid for _, rid in copies}),
            'copies sent at': [round(at - (tapped - proxy.started), 1) for at, _ in copies],
            'connections reset unused': proxy.resets,
            'ingots taken': GRANT - yb, 'coins given': saved_coins - coins, 'tips': tips}, ensure_ascii=False))
        faults = []
        if taken != given:
            faults.append(f'the service took {GRANT - yb} ingots, and the game gave {saved_coins - coins} coins')
        if taken != 1:
            faults.append(f'the purchase was taken {taken} times, not once')
        if held_coins != saved_coins:
            faults.append(f'the game showed {held_coins} coins, but its save holds {saved_coins}')
        if len({rid for _, rid in copies}) != 1:
            faults.append('the copies did not share one id')
        if tips.count(COINS_TIP) != (1 if given == 1 else 0) or {UNCONFIRMED_TIP, REFUSED_TIP} & set(tips):
            faults.append(f'the player was told {tips}')
        if faults:
            raise Failed('; '.join(faults))
    finally:
        for each in games:
            with contextlib.suppress(Exception):
                each.kill()
        if proxy:
            proxy.close()
        service.stop()


def main():
    bin_dir, case = sys.argv[1], sys.argv[2]
    if case not in CASES:
        sys.exit(f'no case {case}; the cases are {", ".join(CASES)}')
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    work = tempfile.mkdtemp(prefix='slow-link-')
    try:
        run(bin_dir, case, work)
    except Exception as fault:
        for log in ('service.log', 'game.log'):
            with open(os.path.join(work, log), errors='replace') as text:
                print(f'--- the last of {log}\n' + ''.join(text.readlines()[-40:]), file=sys.stderr)
        sys.exit(f'{case}: {fault}')
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
