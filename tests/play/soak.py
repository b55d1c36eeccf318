"""The endurance runs at any length; test_soak.py runs a short slice of each, and tools/soak.sh all in full.

usage: soak.py monkey INPUTS [FIRST_SEED] | kills COUNT | rounds COUNT
"""
import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import road
from backend import Backend, add_players, cloud_team
from driver import BIN, DAY, START_TIME, Game
from saves import KINDS, Card, champions, digest_on_disk, read_save, team, write_save

EPISODE_INPUTS = 2500
HANG_SECONDS = 900
CORES = len(os.sched_getaffinity(0))
WIDTHS = (1136, 853, 1422)
ENVIRONMENT = os.environ | {"TZ": "UTC"}


def prepare(folder, seed):
    """By turns a new player, a poor one, one in mid-game and one with everything."""
    chance = random.Random(seed)
    spare = [Card(*chance.choice(KINDS), level=chance.choice((1, 10, 30))) for _ in range(40)]
    match seed % 4:
        case 1:
            write_save(folder, stamina=12, Rank=4, Coin=300, Diamond=15, CardSlot=3, stage=3, AutoFightTip=False,
                       ShowPvPTip=False, ShowTrialTip=False, DrawCardTip=False, FirstTimeLost=True)
        case 2:
            write_save(folder, team(*chance.sample(KINDS, 4), level=50, stars=2) + spare, stage=20, hard_stage=4,
                       Rank=20, Coin=200000, Diamond=3000, CardSlot=4, ShowHardStageTip=False)
        case 3:
            write_save(folder, champions() + spare, stage=90, hard_stage=90, stamina=5000, Rank=120, Coin=2147480000,
                       Diamond=100000, FortLevel=30, MineLevel=30, AutoFight=True)


def populate_cloud(folder, seed):
    """Rivals for the arena and the rankings, and the gift code that the monkey knows."""
    chance = random.Random(seed)
    add_players(folder, [(f"对手{number}".encode(), chance.randint(5, 120), chance.randrange(3000),
                          chance.randrange(20000), chance.randrange(900), cloud_team(*chance.choice(KINDS)))
                         for number in range(60)])
    Backend(folder / "cloud.db").add_gift_code("WELCOME", coins=5000, diamonds=50, card="1,3,4,20")


def options(folder, seed, start=START_TIME):
    return ["--data-dir", str(folder), "--seed", str(seed), "--time", str(start), "--size", f"{WIDTHS[seed % 3]}x640",
            "--draw-on-demand" if seed % 5 == 0 else "--no-draw"]


def in_parallel(work, workers=None):
    """Runs `work(number of the worker)` once on each core."""
    workers = workers or CORES
    with ThreadPoolExecutor(workers) as pool:
        return list(pool.map(work, range(workers)))


def episode(folder, seed, inputs, start):
    """One run of the monkey. Returns the number of inputs; on a fault, keeps what is needed to repeat it."""
    evidence = Path(tempfile.mkdtemp(prefix=f"vexmoor-monkey-{seed}-"))
    shutil.copytree(folder, evidence / "data")
    script = evidence / "script.txt"
    with script.open("w") as output:
        result = subprocess.run(["timeout", str(HANG_SECONDS), BIN / "vexmoor-monkey", "--inputs", str(inputs),
                                 *options(folder, seed, start)],
                                stdout=output, stderr=subprocess.PIPE, text=True, env=ENVIRONMENT)
    assert result.returncode == 0, (
        f"{result.stderr[:6000]}\nthe monkey failed with code {result.returncode}. To repeat it:\n"
        f"  rm -rf /tmp/replay; cp -r {evidence}/data /tmp/replay; grep -v '^#' {script} |"
        f" TZ=UTC {BIN}/vexmoor-drive {' '.join(options('/tmp/replay', seed, start))}")
    given = int(script.read_text().split()[-1])
    shutil.rmtree(evidence)
    return given


def life(seed, inputs):
    """One player, who starts the game again, a day later, whenever it has been quit.

    Every other new player breaks off again and again, so that the tutorial is taken up from anywhere.
    """
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, seed)
        if seed % 7 < 4:
            populate_cloud(Path(folder), seed)
        for day in itertools.count():
            session = min(inputs, chance.randint(30, 800)) if seed % 8 == 0 else inputs
            inputs -= episode(folder, seed + 1000003 * day, session, START_TIME + day * DAY)
            if inputs <= 0:
                return


def monkey(inputs, first_seed=0, episode_inputs=EPISODE_INPUTS):
    lives = -(-inputs // episode_inputs)
    with ThreadPoolExecutor(CORES) as pool:
        runs = [pool.submit(life, seed, episode_inputs) for seed in range(first_seed, first_seed + lives)]
    faults = [str(run.exception()) for run in runs if run.exception()]
    assert not faults, "\n\n".join(faults)
    return f"{lives * episode_inputs} inputs without a fault"


def kill_once(folder, seed):
    """Kills the game at a random moment, every other time in the middle of a save, and checks what is left."""
    chance = random.Random(seed)
    with tempfile.TemporaryFile("w+") as script, tempfile.TemporaryDirectory() as twin:
        shutil.copytree(folder, twin, dirs_exist_ok=True)
        game = subprocess.Popen([BIN / "vexmoor-monkey", "--inputs", "100000", *options(folder, seed)], stdout=script,
                                env=ENVIRONMENT)
        staged = folder / "settings.json.new"
        time.sleep(chance.uniform(0.05, 0.8))
        deadline = time.monotonic() + 1
        while seed % 2 and time.monotonic() < deadline and not staged.exists():
            time.sleep(0.0001)
        game.kill()
        assert game.wait() <= 0, f"the monkey failed with seed {seed}"
        script.seek(0)
        lines = script.readlines()
        saves = [line.split()[-1] for line in lines if line.startswith("# saved")]
        left = digest_on_disk(folder)
        if left in saves and left != saves[-1]:
            # An older save is right only if the command that was cut off had just changed the record back to it.
            commands = "".join(line for line in lines if not line.startswith("#"))
            subprocess.run([BIN / "vexmoor-drive", *options(twin, seed)], input=commands, env=ENVIRONMENT, check=True,
                           text=True, capture_output=True)
            assert left == digest_on_disk(twin), f"seed {seed}: a finished save was lost"

    # The monkey's first line names the save that the game holds once it has started.
    loaded = subprocess.run([BIN / "vexmoor-monkey", "--inputs", "0", *options(folder, seed)], env=ENVIRONMENT,
                            check=True, text=True, capture_output=True).stdout.split()[2]
    assert loaded == left and read_save(folder).cards, f"seed {seed}: the next start did not load the save"
    assert not [*folder.glob("rejected-*"), *folder.glob("*.unreadable-*")], f"seed {seed}: the record was rejected"


def kills(count, workers=None):
    workers = workers or CORES

    def work(worker):
        with tempfile.TemporaryDirectory() as folder:
            prepare(folder, 2)
            for seed in range(worker, count, workers):
                kill_once(Path(folder), seed // workers + 1000 * worker)

    in_parallel(work, workers)
    return f"{count} kills, and the save loaded after each"


def rounds(count, settled=5):
    """Hub, battle, hub. Returns the live objects and resident kilobytes after round `settled`, and after the last."""
    with tempfile.TemporaryDirectory() as folder:
        write_save(folder, champions(), stage=2, stamina=5000, Rank=200, AutoFight=True)
        with Game(folder, draw=True) as game:
            road.to_hub(game)
            measures = []
            for _ in range(count):
                road.to_team_selection(game, 1)
                road.fight(game)
                game.wait(20)
                game.send("stats")  # draws, so that the battle's textures count
                game.back(1)
                game.tap_on(name="ButtonQuit")
                road.wait_for_scene(game, "MainMenuScene")
                game.wait(1)
                while game.find(name="Button_back"):
                    game.back()
                game.wait(3)
                objects = game.send("stats")["objects"]
                status = Path(f"/proc/{game.process.pid}/status").read_text()
                measures.append((objects, int(status.split("VmRSS:")[1].split()[0])))
    return measures[settled - 1], measures[-1]


def steady_rounds(count):
    (objects, memory), (last_objects, last_memory) = rounds(count)
    report = (f"after round 5: {objects} objects, {memory // 1024} MB; "
              f"after round {count}: {last_objects} objects, {last_memory // 1024} MB")
    assert last_objects == objects and last_memory <= 1.05 * memory, report
    return report


if __name__ == "__main__":
    RUNS = dict(monkey=monkey, kills=kills, rounds=steady_rounds)
    if len(sys.argv) < 3 or sys.argv[1] not in RUNS:
        sys.exit(__doc__)
    print(RUNS[sys.argv[1]](*map(int, sys.argv[2:])))
