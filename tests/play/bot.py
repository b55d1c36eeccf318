"""A player who starts from an empty data folder and has only what the game gives.

Once a day it signs in and plays until its stamina is spent: it takes the missions' rewards, upgrades the mine and the
castle, draws cards, feeds the spare ones to its team and fights the next stage, or an earlier one after a defeat. With
chapter 1 behind it and the trials unlocked, it fights in the arena and in a trial. It acts by touches alone, and reads
the save only for numbers that the screens show too.

usage: bot.py [SEED]
"""
import sys
import tempfile
import time
from dataclasses import dataclass

import road
import tactics
from driver import DAY, START_TIME, Game
from saves import STAGES_IN_CHAPTER, read_save

MOST_DAYS, MOST_BATTLES_A_DAY = 30, 50
TUTORIAL_FINISHED = 19
BATTLE_STAMINA = 6  # of a stage in chapter 2, and of the easiest trial
TRIAL_RANK = 8
FIRST_SLOTS, FOURTH_SLOT_PRICE, TEN_DRAW_PRICE = 3, 5000, 9000
CAMP_TABS = ("Bag_ShooterButton", "Bag_FootManButton", "Bag_RiderButton")  # one of each can counter anything
# The typed trial that is open on each day of the week, from Monday.
TRIAL_OF_WEEKDAY = (road.FOOTMAN_TRIAL, road.RIDER_TRIAL, road.SHOOTER_TRIAL) * 2 + (road.FOOTMAN_TRIAL,)


@dataclass
class Diary:
    days: int = 0
    chapter_1_days: int | None = None
    battles: int = 0  # after the tutorial's
    wins: int = 0
    rewards: int = 0
    ten_draws: int = 0
    feedings: int = 0
    upgrades: int = 0
    arena_won: bool | None = None
    trial_won: bool | None = None


class Bot:
    def __init__(self, folder, seed=1):
        self.folder, self.seed, self.diary = folder, seed, Diary()
        self.game = None

    @property
    def save(self):
        return read_save(self.folder)

    @property
    def finished(self):
        return self.diary.trial_won is not None

    def play_day(self, most_battles=MOST_BATTLES_A_DAY):
        now = START_TIME + self.diary.days * DAY
        with Game(self.folder, seed=self.seed * 1000 + self.diary.days, time=now) as self.game:
            road.start(self.game)
            if self.diary.days == 0:
                self.follow_tutorial()
            self.diary.days += 1
            self.sign_in()
            self.play_stages(most_battles)
            if self.ready_for_trial() and self.stamina() >= BATTLE_STAMINA:
                self.fight_in_arena()
                self.fight_in_trial(TRIAL_OF_WEEKDAY[time.gmtime(now).tm_wday])

    def follow_tutorial(self):
        self.game.wait_until(lambda: road.follow_tutorial(self.game) or self.save.TutorialStep == TUTORIAL_FINISHED,
                             what="the tutorial's end")
        road.back_to_town(self.game)

    def sign_in(self):
        if self.game.find(kind="SignInLayer"):
            self.game.tap_on(name=f"Button_day_{self.save.LoginCounter}")
            road.back_to_town(self.game)

    def ready_for_trial(self):
        return self.diary.chapter_1_days and self.save.Rank >= TRIAL_RANK

    def stamina(self):
        return int(self.game.find(name="AtlasLabel_stamina_num").text)

    def play_stages(self, most_battles):
        setback = 0
        for _ in range(most_battles):
            self.take_rewards()
            self.spend()
            if self.ready_for_trial() or self.stamina() < BATTLE_STAMINA:
                return
            road.to_team_selection(self.game, max(1, self.save.stage - setback))
            self.buy_slot()
            self.pick_team()
            self.feed_team()
            setback = 0 if self.fight() else setback + 1

    def take_rewards(self):
        road.enter(self.game, road.MISSIONS)
        for tab in ("Mission_DailyButton", "Mission_PrimeButton"):
            self.game.tap_on(name=tab)
            while rewards := self.game.find_all(frame="mission_getrewordButton.png"):
                self.game.tap(*rewards[0].center)
                road.dismiss_popups(self.game)
                self.diary.rewards += 1
        road.back_to_town(self.game)

    def spend(self):
        """Diamonds go to the mine. Coins go to a fourth slot, then by turns to ten cards and to the castle."""
        road.enter(self.game, road.CASTLE)
        self.upgrade("Button_upgrade_mine", "MineLevel")
        if self.save.FortLevel <= self.diary.ten_draws:
            self.upgrade("Button_upgrade_castle", "FortLevel")
        road.back_to_town(self.game)
        if self.save.CardSlot > FIRST_SLOTS and self.save.Coin >= TEN_DRAW_PRICE:
            road.enter(self.game, road.MARKET)
            self.game.tap_on(name="Draw_GoldTenButton")
            road.back_to_town(self.game)
            self.diary.ten_draws += 1

    def upgrade(self, button, level):
        """Refused without the price in hand."""
        before = getattr(self.save, level)
        self.game.tap_on(name=button)
        self.diary.upgrades += getattr(self.save, level) - before

    def buy_slot(self):
        if self.save.CardSlot == FIRST_SLOTS and self.save.Coin >= FOURTH_SLOT_PRICE:
            self.game.tap_on(frame="unlock_slot.png")
            road.dismiss_popups(self.game)

    def pick_team(self):
        """The best card of each camp that counters another, then the best of the rest. The bag lists the best first."""
        while team := road.slot_cards(self.game):
            self.game.tap(*team[-1].center)
        for tab in CAMP_TABS + ("Bag_AllCardsButton",) * (self.save.CardSlot - len(CAMP_TABS)):
            self.game.tap_on(name=tab)
            free = [view for view in self.game.find_all(kind="CardView", inside="BagLayer")
                    if not any(part.frame == "card_tick.png" for part in view.descendants())]
            if free:
                self.game.tap(*free[0].center)

    def feed_team(self):
        for view in road.slot_cards(self.game):
            road.hold(self.game, view)
            self.game.tap_on(name="CardDisplay_UpgradeButton")
            if self.game.find(kind="CardUpgradeLayer"):
                owned = len(self.save.cards)
                self.game.tap_on(name="CardUpgrade_OneKeyUpgradeButton")
                self.game.tap_on(name="CardUpgrade_OKButton")
                self.diary.feedings += len(self.save.cards) < owned
                self.game.back()
            self.game.back()

    def finish_battle(self):
        won = tactics.has_won(self.game)
        if self.save.stage > STAGES_IN_CHAPTER and not self.diary.chapter_1_days:
            self.diary.chapter_1_days = self.diary.days
        self.diary.battles += 1
        self.diary.wins += won
        road.leave_result(self.game)
        road.back_to_town(self.game)
        return won

    def fight(self):
        road.fight(self.game)
        tactics.play(self.game)
        return self.finish_battle()

    def fight_in_arena(self):
        road.enter(self.game, road.ARENA)
        self.pick_team()
        road.to_arena_formation(self.game)
        self.game.tap_on(name="Button_fight")
        road.wait_for_result(self.game)
        self.diary.arena_won = self.finish_battle()
        assert (self.save.PvPTotalWinTimes, self.save.PvPTotalLoseTimes) == (
            self.diary.arena_won, not self.diary.arena_won), "the arena's result was not saved"

    def fight_in_trial(self, trial):
        road.enter(self.game, road.TRIALS)
        road.to_trial_team_selection(self.game, trial)
        self.diary.trial_won = self.fight()


def play_from_nothing(folder, seed=1):
    bot = Bot(folder, seed)
    while not bot.finished:
        assert bot.diary.days < MOST_DAYS, f"stuck at stage {bot.save.stage}: {bot.diary}"
        bot.play_day()
    return bot.diary


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as data_folder:
        print(play_from_nothing(data_folder, *map(int, sys.argv[1:])))
