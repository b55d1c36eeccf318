"""A real vexmoor-cloud process for scenarios, and the steps of a player who uses it."""
import base64
import json
import os
import resource
import socket
import sqlite3
import subprocess
import threading
import time
import urllib.error
import urllib.request
from contextlib import closing, contextmanager, suppress
from urllib.parse import urlsplit

import road
from driver import BIN, Game, Scenario
from saves import Card

PROGRAM = str(BIN / "vexmoor-cloud")
SECRETS = dict(VEXMOOR_CLOUD_ID="test-league", VEXMOOR_CLOUD_KEY="test-key")
NETWORK_FAILED, WAITING = "网络连接失败！", "正在连接网络..."


class Backend:
    """Serves one database on a loopback port, which stays the same when it is started again."""

    def __init__(self, database, open_files=None):
        """`open_files` is the limit of open files, soft and hard, that it starts with; the caller's if None."""
        self.database, self.port, self.url, self.process = str(database), 0, None, None
        self.open_files = open_files

    def start(self):
        limited = self.open_files and (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, self.open_files))
        self.process = subprocess.Popen([PROGRAM, "serve", "--db", self.database, "--listen", f"127.0.0.1:{self.port}"],
                                        stdout=subprocess.PIPE, text=True, env=os.environ | SECRETS, preexec_fn=limited)
        self.url = self.process.stdout.readline().removeprefix("listening on ").strip()
        assert self.url, f"the server exited with code {self.process.wait()}"
        self.port = urlsplit(self.url).port

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()

    @contextmanager
    def silenced(self):
        """For the length of the block, a socket that never answers takes the server's place."""
        self.kill()
        with socket.create_server(("127.0.0.1", self.port)) as listener:
            yield listener
        self.start()

    def add_gift_code(self, code, **reward):
        options = [f"--{name}={value}" for name, value in reward.items()]
        subprocess.run([PROGRAM, "add-gift-code", "--db", self.database, f"--code={code}", *options], check=True)

    def players(self):
        return ask(self.url, "GET", "Player")[1]["results"]


def ask(url, method, place, body=None):
    """The status and the JSON of a back end's answer to a request for /1.1/classes/PLACE, with the secrets."""
    request = urllib.request.Request(f"{url}/1.1/classes/{place}", method=method, headers={
        "X-AVOSCloud-Application-Id": SECRETS["VEXMOOR_CLOUD_ID"],
        "X-AVOSCloud-Application-Key": SECRETS["VEXMOOR_CLOUD_KEY"], "Content-Type": "application/json"},
        data=None if body is None else json.dumps(body).encode())
    try:
        with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=10) as reply:
            return reply.status, json.load(reply)
    except urllib.error.HTTPError as error:
        with error:
            return error.code, json.load(error)


class SlowCrowd:
    """For the length of a block, connections to a back end that each send the head of a request one byte every half
    second, from the loopback addresses in turn, each opened again once the server has ended it."""

    HEAD = b"GET /1.1/classes/Player HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"  # ends well after a connection's time
    PAUSE = 0.5

    def __init__(self, url, count, sources=("127.0.0.2", "127.0.0.1")):
        self.port, self.sources = urlsplit(url).port, sources
        self.count, self.connections, self.ended, self.began = count, [], 0, None
        self.stopping, self.round_ended = threading.Event(), threading.Condition()
        self.trickling = threading.Thread(target=self.trickle)

    def __enter__(self):
        self.began = time.monotonic()
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 2 * self.count)), hard))
        self.connections = [self.opened(number) for number in range(self.count)]
        self.trickling.start()
        return self

    def __exit__(self, *_):
        self.stopping.set()
        self.trickling.join()
        for connection, _ in self.connections:
            connection.close()

    def ended_one_within(self, seconds):
        """Whether the server has ended one of them by `seconds` after they were first opened. It tells so just after
        a round in which they were opened again, so that a connection opened then comes after all of them."""
        with self.round_ended:
            self.round_ended.wait_for(lambda: self.ended, timeout=max(0, self.began + seconds - time.monotonic()))
            return self.ended > 0

    def opened(self, number):
        """A connection not waited for, as one who opens many would, with how much of the head it has sent."""
        connection = socket.socket()
        connection.bind((self.sources[number % len(self.sources)], 0))
        connection.setblocking(False)
        connection.connect_ex(("127.0.0.1", self.port))
        return connection, 0

    def trickle(self):
        while not self.stopping.wait(self.PAUSE):
            ended = 0
            for number, (connection, sent) in enumerate(self.connections):
                try:
                    connection.recv(4096)  # an answer, or the end
                except BlockingIOError:  # still waited for
                    with suppress(OSError):  # or still connecting
                        connection.send(self.HEAD[sent:sent + 1])
                        self.connections[number] = connection, sent + 1
                    continue
                except OSError:
                    pass
                connection.close()
                self.connections[number], ended = self.opened(number), ended + 1
            with self.round_ended:
                self.ended += ended
                self.round_ended.notify_all()


class BackendScenario(Scenario):
    """A test with a server of its own."""

    def setUp(self):
        super().setUp()
        self.backend = Backend(self.new_folder() / "league.db")
        self.backend.start()
        self.addCleanup(self.backend.kill)

    def connect(self, folder, network=None):
        """A game at the plain hub. The server keeps real time and the game's stands still between frames, so the game
        starts a little ahead: the weekly ranking leaves out what happened after the player's own clock. `network` is
        as the driver's option."""
        game = Game(folder, time=int(time.time()) + 600, cloud_url=self.backend.url, env=SECRETS, network=network)
        self.addCleanup(game.kill)
        road.to_hub(game)
        return game


def add_players(folder, players):
    """Rows of (name in bytes, level, score, gear score, survival time, team) for the embedded back end."""
    with Game(folder):
        pass  # creates the database
    with closing(sqlite3.connect(folder / "cloud.db")) as database, database:
        for number, (name, *fields) in enumerate(players):
            day = "2025-01-14" if number % 2 else "2024-11-01"
            database.execute(
                "INSERT INTO Player (objectId, updatedAt, createdAt, Name, LV, Score, GearScore, SurviveTime, Team) "
                "VALUES (?1, ?2, ?2, ?, ?, ?, ?, ?, ?)",
                (f"p{number}", f"{day}T12:00:00.000Z", base64.b64encode(name + b"\0").decode(), *fields))


def cloud_team(camp, kind):
    return str(int(Card(camp, kind, arena_slot=1, position=1).packed()) >> 3)


def enter_gift_code(game, code):
    """Opens the settings and types the code; "Button_exchange" sends it."""
    game.tap_on(name="Button_player_pic")
    game.tap_on(kind="EditBox", inside="SettingLayer")
    game.type(code)
    game.send("key enter")


def expect_toast(game, words):
    """Waits for the toast, and until it has gone: there is only one at a time."""
    game.wait_for(text=words)
    game.wait_until(lambda: not game.find(text=words), what="the toast to go")
