"""A real vexmoor-cloud process for scenarios, and the steps of a player who uses it."""
import base64
import json
import os
import socket
import sqlite3
import subprocess
import time
import urllib.error
import urllib.request
from contextlib import closing, contextmanager
from urllib.parse import urlsplit

import road
from driver import BIN, Game, Scenario
from saves import Card

PROGRAM = str(BIN / "vexmoor-cloud")
SECRETS = dict(VEXMOOR_CLOUD_ID="test-league", VEXMOOR_CLOUD_KEY="test-key")
NETWORK_FAILED, WAITING = "网络连接失败！", "正在连接网络..."


class Backend:
    """Serves one database on a loopback port, which stays the same when it is started again."""

    def __init__(self, database):
        self.database, self.port, self.url, self.process = str(database), 0, None, None

    def start(self):
        self.process = subprocess.Popen([PROGRAM, "serve", "--db", self.database, "--listen", f"127.0.0.1:{self.port}"],
                                        stdout=subprocess.PIPE, text=True, env=os.environ | SECRETS)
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
