"""The whole game, played through by touches; test_campaign.py runs a short slice of it.

Prepared teams fight every stage at both difficulties and every trial, and the save is checked after each battle.
Beside them the bot of bot.py starts from nothing.

usage: campaign.py [GAMES_AT_ONCE]
"""
import os
import sys
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor
from contextlib import contextmanager
from dataclasses import dataclass, field
from unittest import TestCase

import bot
import road
import tactics
from driver import DAY, START_TIME, Game
from saves import KINDS, LEVEL_CAPS, MAX_STARS, STAGES_IN_CHAPTER, Card, champions, read_save, write_save

LAST_STAGE = 90
STAGES_IN_RUN = 5  # fought one after the other without a restart, by one team
SUNDAY = START_TIME + 4 * DAY  # when every trial is open
TRIAL_CHANCES = {road.FOOTMAN_TRIAL: "TrialFootmanChance", road.RIDER_TRIAL: "TrialRiderChance",
                 road.SHOOTER_TRIAL: "TrialShooterChance", road.ENDLESS_TRIAL: "TrialNoEndChance"}
TYPED_TRIALS = (road.FOOTMAN_TRIAL, road.RIDER_TRIAL, road.SHOOTER_TRIAL)
DIFFICULTIES = (1, 2, 3, 4, 5)
WIDTHS = (1136, 853, 1422)
GUESTS = 3  # the places in a team that rotate through the kinds
RANK = 60

check = TestCase()


@dataclass
class Outcome:
    name: str
    won: bool
    sent: set = field(repr=False)  # the head pictures of the cards whose units took the field


def prepared_team(number, level):
    """Team `number` of the rotation: three kinds in their turn, and champions to make up for the weak among them."""
    guests = [KINDS[(number * GUESTS + place) % len(KINDS)] for place in range(GUESTS)]
    others = [(card.camp, card.kind) for card in champions() if (card.camp, card.kind) not in guests]
    cards = []
    for slot, (camp, kind) in enumerate(guests + others[:6 - GUESTS], 1):
        stars = MAX_STARS[camp][kind]
        cards.append(Card(camp, kind, min(level, LEVEL_CAPS[stars]), stars, slot, slot))
    return cards


def prepare(folder, number, level, **fields):
    """The castle and the mine keep pace with the cards."""
    write_save(folder, prepared_team(number, level), stamina=1000, Rank=RANK, CurrentLvExp=0, NoEndTrialBestTime=0,
               FortLevel=1 + level // 4, MineLevel=1 + level // 4, **fields)


def fight_out(game, name, auto):
    """From the team selection to the result: sends each card once, then plays on by hand or leaves it to auto-fight."""
    sent, handed_over = set(), False

    def turn(_, sight):
        nonlocal handed_over
        if card := next((card for card in sight.cards if card.head not in sent), None):
            if card.ready:
                tactics.send(game, card, max(sight.lanes, key=lambda lane: len(lane.enemies) - lane.own), 1)
                if not (after := tactics.Sight(game)).cards or after.mine < sight.mine:
                    sent.add(card.head)
        elif not auto:
            tactics.counter_and_push(game, sight)
        elif not handed_over:
            game.tap_on(name="Button_speed_up")
            handed_over = True

    road.fight(game)
    tactics.play(game, turn)
    game.log()
    check.assertFalse(game.missing, "missing")
    return Outcome(name, tactics.has_won(game), sent)


def shown(game, name):
    return int(game.find(name=f"AtlasLabel_{name}").text)


def shown_stars(game):
    return sum(bool(game.find(name=f"Image_star_{number}", inside="GameCompleteLayer")) for number in (1, 2, 3))


def check_payment(game, before, after, stamina, diamonds):
    """What every result has in common. Returns the dropped card, if any."""
    check.assertEqual(after.Diamond - before.Diamond, diamonds)
    check.assertEqual(shown(game, "total_diamond"), diamonds)
    check.assertGreaterEqual(after.Coin - before.Coin, shown(game, "total_coin"))  # kills also pay as they happen
    if after.Rank == before.Rank:
        check.assertEqual(after.CurrentLvExp - before.CurrentLvExp, shown(game, "xp"))
        check.assertEqual(before.stamina - after.stamina, stamina)
    for old, new in zip(before.cards, after.cards):
        check.assertEqual((new.camp, new.kind, new.stars, new.story_slot),
                          (old.camp, old.kind, old.stars, old.story_slot))
        check.assertGreaterEqual((new.level, new.exp), (old.level, old.exp))
        check.assertLessEqual(new.level, max(old.level, LEVEL_CAPS[new.stars]))
    check.assertIn(len(after.cards) - len(before.cards), (0, 1))
    return next(iter(after.cards[len(before.cards):]), None)


def check_stage(game, before, stage, hard, won):
    after = read_save(game.data_dir)
    stars = shown_stars(game) if won else 0
    stamina = ((stage - 1) // STAGES_IN_CHAPTER + 5) * (2 if hard else 1)
    drop = check_payment(game, before, after, stamina, 10 * stars)
    frontier, stars_kept = (after.hard_stage, after.hard_stars) if hard else (after.stage, after.stars)
    check.assertEqual(frontier, min(stage + won, LAST_STAGE))
    check.assertEqual(stars_kept[stage - 1:], [stars] if won else [])
    check.assertEqual(shown(game, "xp"), 2 * stamina * won)
    if drop:
        check.assertTrue(won)
        check.assertEqual((drop.level, drop.stars, drop.story_slot), (stage, 1 + hard, 0))


def check_trial(game, before, trial, difficulty, won):
    after = read_save(game.data_dir)
    check.assertEqual((after.stage, after.hard_stage, after.stars), (before.stage, before.hard_stage, before.stars))
    for name, chances in TRIAL_CHANCES.items():
        check.assertEqual(getattr(before, chances) - getattr(after, chances), name == trial)
    if trial == road.ENDLESS_TRIAL:
        check_payment(game, before, after, 5, 30)
        check.assertEqual(after.NoEndTrialBestTime, 60 * shown(game, "minute") + shown(game, "second"))
        return
    drop = check_payment(game, before, after, 5 + difficulty, 5 * won)
    if won:
        check.assertEqual(shown(game, "total_coin"), 100 * (shown_stars(game) + difficulty - 1))
    if drop:
        check.assertEqual((won, drop.level, drop.stars), (True, 10 * difficulty, 1 + difficulty // 2))


def play_stages(stages, hard, number):
    """Fights successive stages with team `number`. A loss leaves the next one locked, so a new save takes over."""
    outcomes = []
    with tempfile.TemporaryDirectory() as folder:
        frontiers = dict(stage=LAST_STAGE, hard_stage=stages[0]) if hard else dict(stage=stages[0])
        prepare(folder, number, stages[-1] * 3 // 2 + (30 if hard else 5), **frontiers)
        with Game(folder, WIDTHS[number % len(WIDTHS)], seed=number) as game:
            road.to_hub(game)
            road.enter(game, road.FIGHT)
            game.tap_on(name="Button_hard" if hard else "Button_normal")
            for stage in stages:
                name = f"{'hard ' * hard}stage {stage}"
                with naming(name):
                    road.choose_stage(game, stage)
                    before = read_save(folder)
                    outcomes.append(fight_out(game, name, auto=(stage + hard) % 2 == 0))
                    check_stage(game, before, stage, hard, outcomes[-1].won)
                    road.leave_result(game)
                if not outcomes[-1].won:
                    break
    rest = stages[len(outcomes):]
    return outcomes + (play_stages(rest, hard, number) if rest else [])


def play_trial(trial, difficulties, number):
    outcomes = []
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, number, 40 if trial == road.ENDLESS_TRIAL else 120, stage=40)
        with Game(folder, WIDTHS[number % len(WIDTHS)], seed=number, time=SUNDAY) as game:
            road.to_hub(game)
            road.enter(game, road.TRIALS)
            for difficulty in difficulties:
                name = f"{trial.removeprefix('Button_')} trial {difficulty}"
                with naming(name):
                    road.to_trial_team_selection(game, trial, difficulty)
                    before = read_save(folder)
                    outcomes.append(fight_out(game, name, auto=difficulty % 2 == 0))
                    check_trial(game, before, trial, difficulty, outcomes[-1].won)
                    road.leave_result(game)
    return outcomes


@contextmanager
def naming(battle):
    try:
        yield
    except Exception as error:
        error.add_note(f"in {battle}")
        raise


def play_bot():
    with tempfile.TemporaryDirectory() as folder:
        return bot.play_from_nothing(folder)


def main(workers):
    began = time.monotonic()
    runs = [(play_trial, trial, DIFFICULTIES) for trial in TYPED_TRIALS] + [(play_trial, road.ENDLESS_TRIAL, (1,))]
    runs += [(play_stages, range(first, first + STAGES_IN_RUN), hard)
             for hard in (False, True) for first in range(1, LAST_STAGE, STAGES_IN_RUN)]
    with ProcessPoolExecutor(workers) as pool:
        newcomer = pool.submit(play_bot)
        prepared = [pool.submit(*run, number) for number, run in enumerate(runs)]

    faults = [run.exception() for run in (newcomer, *prepared) if run.exception()]
    for fault in faults:
        traceback.print_exception(fault)
    outcomes = [outcome for run in prepared if not run.exception() for outcome in run.result()]
    kinds = set().union(*(outcome.sent for outcome in outcomes))
    lost = [outcome.name for outcome in outcomes if not outcome.won]
    print(f"prepared teams: {len(outcomes)} battles, {len(outcomes) - len(lost)} won, "
          f"{len(kinds)} of {len(KINDS)} kinds sent; lost: {', '.join(lost) or 'none'}")
    if not newcomer.exception():
        print(f"bot: {newcomer.result()}")
    print(f"{len(faults)} faults in {time.monotonic() - began:.0f} s")
    return 1 if faults or len(kinds) < len(KINDS) else 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]) if len(sys.argv) > 1 else os.cpu_count()))
