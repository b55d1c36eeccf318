"""Story and trial battles, fought by touches from the title screen to the result and back."""
import unittest

import road
from driver import Game, Scenario
from saves import FOOT, RIDER, SHOOTER, champions, read_save, team, write_save

INTRO_SECONDS = 4.5
SWEEP_PRICE = 2  # diamonds


def number(game, name):
    return int(game.find(name=name).text)


def to_story_battle(game, stage):
    road.to_hub(game)
    road.to_team_selection(game, stage)
    road.fight(game)
    game.wait(INTRO_SECONDS)


def to_trial_battle(game, trial):
    road.to_hub(game)
    road.enter(game, road.TRIALS)
    road.to_trial_team_selection(game, trial)
    road.fight(game)
    game.wait(INTRO_SECONDS)


class StoryBattle(Scenario):
    def test_is_won_by_dragging_cards_and_pays_what_it_shows(self):
        write_save(self.folder, cards=team((FOOT, 0), (SHOOTER, 0), (RIDER, 0)), stage=2, Rank=30, CurrentLvExp=0)
        with Game(self.folder) as game:
            to_story_battle(game, 2)
            before = read_save(self.folder)
            road.play_out(game)

            self.assertTrue(game.find(name="Image_pve_win_title"))
            stars = sum(bool(game.find(name=f"Image_star_{n}")) for n in (1, 2, 3))
            after = read_save(self.folder)
            self.assertEqual((after.stage, after.stars), (3, [3, stars]))
            self.assertEqual(after.Diamond - before.Diamond, 10 * stars)
            self.assertEqual(number(game, "AtlasLabel_total_diamond"), 10 * stars)
            # Kills also pay as they happen.
            self.assertGreaterEqual(after.Coin - before.Coin, number(game, "AtlasLabel_total_coin"))
            self.assertEqual(after.CurrentLvExp - before.CurrentLvExp, number(game, "AtlasLabel_xp"))

            game.tap_on(name="Button_continue")
            road.wait_for_scene(game, "StageSelectLayer")

    def test_is_lost_by_doing_nothing_and_leads_to_the_castle(self):
        write_save(self.folder, stage=10, stamina=30)
        with Game(self.folder) as game:
            to_story_battle(game, 10)
            before = read_save(self.folder)
            road.wait_for_result(game)

            self.assertTrue(game.find(name="Image_title_lose"))
            after = read_save(self.folder)
            self.assertEqual((after.stage, after.Coin, after.Diamond), (10, before.Coin, before.Diamond))
            self.assertGreater(after.stamina, before.stamina)
            game.tap_on(name="Button_upgrade")
            road.wait_for_scene(game, "CastleLayer")

    def test_can_be_left_the_moment_it_is_paused(self):
        write_save(self.folder)
        with Game(self.folder) as game:
            to_story_battle(game, 1)
            game.back(settle=0.1)
            game.tap_on(name="ButtonRestart")
            road.wait_for_scene(game, "BattlePreparingLayer")
            game.wait(1)

            road.fight(game)
            game.wait(INTRO_SECONDS)
            game.send("background")
            game.send("foreground")
            game.tap_on(name="ButtonQuit")
            road.wait_for_scene(game, "MainMenuScene")
            self.assertFalse(game.find(kind="BattlePreparingLayer"))
            self.assertEqual(read_save(self.folder).stage, 1)

    def test_a_sweep_pays_without_a_battle(self):
        write_save(self.folder, stage=11, Rank=30)
        with Game(self.folder) as game:
            road.to_hub(game)
            road.to_team_selection(game, 10)
            before = read_save(self.folder)
            game.tap_on(name="Button_clear")
            road.wait_for_result(game)
            after = read_save(self.folder)
            self.assertEqual((after.Coin - before.Coin, after.Diamond - before.Diamond), (286, -SWEEP_PRICE))
            self.assertEqual([card.exp for card in after.cards[:3]], [110] * 3)
            game.back()
            self.assertFalse(game.find(kind="GameCompleteLayer"))
            self.assertTrue(game.find(kind="BattlePreparingLayer"))


class Trials(Scenario):
    def test_auto_fight_wins_a_typed_trial(self):
        write_save(self.folder, cards=champions(60), Rank=30, MineLevel=20)
        with Game(self.folder) as game:
            to_trial_battle(game, road.SHOOTER_TRIAL)  # open on the Wednesday on which scenarios start
            before = read_save(self.folder)
            self.assertTrue(game.find(frame="radar_bg_for_trial.png"))
            game.tap_on(name="Button_speed_up")
            road.wait_for_result(game)

            self.assertEqual([number(game, f"AtlasLabel_{name}") for name in ("xp", "total_coin", "total_diamond")],
                             [20, 300, 5])
            after = read_save(self.folder)
            self.assertEqual((after.Diamond - before.Diamond, after.stage), (5, 1))
            game.tap_on(name="Button_continue")
            road.wait_for_scene(game, "TheTrialLayer")

    def test_the_endless_trial_keeps_the_time_survived(self):
        write_save(self.folder, Rank=30, NoEndTrialBestTime=10)
        with Game(self.folder) as game:
            to_trial_battle(game, road.ENDLESS_TRIAL)
            before = read_save(self.folder)
            road.wait_for_result(game)

            survived = 60 * number(game, "AtlasLabel_minute") + number(game, "AtlasLabel_second")
            after = read_save(self.folder)
            self.assertEqual(after.NoEndTrialBestTime, survived)
            self.assertEqual(after.Coin - before.Coin, 300 + 50 * (survived - 10))
            self.assertEqual(after.Diamond - before.Diamond, 15 + survived - 10)
            self.assertTrue(game.find(frame="game_complete_new_record.png"))


if __name__ == "__main__":
    unittest.main()
