"""A new player's first minutes, from an empty data folder and by touches alone."""
import unittest

import road
from driver import Game, Scenario
from saves import SHOOTER, read_save, write_save

NAME = "常山赵子龙"
MUSKETEER_HEAD = "card_head_shooter_musketeer.png"


class FirstRoad(Scenario):
    def assert_hub_after_the_first_battle(self, game):
        self.assertTrue(game.find(text=NAME))
        self.assertTrue(game.find(frame=MUSKETEER_HEAD))
        tip, market = game.wait_for(frame="tutorial_circle.png"), game.find(frame=road.MARKET)
        self.assertAlmostEqual(tip.center[0], market.center[0], delta=10)
        self.assertTrue(0 < tip.center[0] < game.width)

    def test_leads_through_stage_one_to_the_hub_and_is_kept(self):
        for width in (853, 1136, 1422):
            with self.subTest(width=width):
                folder = self.new_folder()
                with Game(folder, width) as game:
                    road.play_first_battle(game, NAME, card=2)
                    road.leave_result(game)
                    self.assert_hub_after_the_first_battle(game)
                    coins = game.find(name="AtlasLabel_coin_num").text
                    game.back()
                    game.tap_on(name="Button_ok")
                    self.assertTrue(game.ended)

                save = read_save(folder)
                self.assertEqual((save.Name, save.FirstCardIndex, save.stage, len(save.stars)), (NAME, 1, 2, 1))
                self.assertIn((SHOOTER, 3, 2), [(card.camp, card.kind, card.stars) for card in save.cards])
                self.assertEqual(sorted(card.story_slot for card in save.cards if card.story_slot), [1, 2, 3])

                with Game(folder, width) as game:
                    road.start(game)
                    self.assert_hub_after_the_first_battle(game)
                    self.assertEqual(game.find(name="AtlasLabel_coin_num").text, coins)

    def test_restarting_the_first_battle_holds_the_next_tip_back_until_the_town_is_in_view(self):
        with Game(self.folder) as game:
            road.start_first_battle(game)
            game.wait(10)
            game.drag(game.find_all(kind="CardView", inside="MainGame")[0].center, (300, road.LANE_HEIGHTS[2]))
            self.assertEqual(read_save(self.folder).TutorialStep, 8)
            game.send("background")  # opens the pause menu
            game.send("foreground")
            game.tap_on(name="ButtonRestart")
            road.wait_for_scene(game, "MainMenuScene")
            game.wait(0.5)
            self.assertTrue(game.find(kind="BattlePreparingLayer"))
            self.assertFalse(game.find(frame="tutorial_circle.png"))
            road.go_back(game)
            self.assertTrue(game.find(frame="tutorial_circle.png"))

    def test_the_loading_screen_walks_a_card_of_the_player_and_without_one_shows_its_tip_alone(self):
        for cards, walkers in ((None, 1), ([], 0)):
            with self.subTest(cards=cards):
                folder = self.new_folder()
                write_save(folder, *[cards] * (cards is not None))
                with Game(folder) as game:
                    game.tap_on(name="Cover_StartButton", settle=0.1)
                    shown = [node.kind for node in game.find_all(inside="VexmoorLoading")]
                    self.assertEqual((shown.count("Armature"), shown.count("Label")), (walkers, 1))
                    road.wait_for_scene(game, "MainMenuScene")

    def test_a_first_login_answered_while_the_team_is_half_picked_leaves_the_team_to_the_tutorial(self):
        game = Game(self.folder, network="hold")
        self.addCleanup(game.kill)
        road.start(game)
        game.tap_on(name="ChooseCard_SelectButton1")
        road.enter_name(game, NAME)
        for _ in range(3):
            road.follow_tip(game)
        game.send("network up")
        game.wait_until(lambda: read_save(self.folder).LoginID, 5, "the login's answer", frames=1)
        game.step(5)
        game.kill()
        self.assertEqual([card.story_slot for card in read_save(self.folder).cards if card.story_slot], [],
                         "the team is stored by the tutorial alone, at its own steps")

        with Game(self.folder) as game:
            road.start(game)
            for _ in range(3):
                road.follow_tip(game)
            road.fight(game)
            self.assertEqual(len(game.find_all(kind="CardView", inside="MainGame")), 3)
        self.assertEqual(sorted(card.story_slot for card in read_save(self.folder).cards if card.story_slot),
                         [1, 2, 3])

    def test_hasty_taps_and_a_restart_give_one_first_card(self):
        with Game(self.folder) as game:
            for _ in range(3):
                game.tap_on(name="Cover_StartButton", settle=0.02)
            game.back(settle=0)
            self.assertEqual(len(game.find_all(kind="VexmoorLoading")), 1)
            road.wait_for_scene(game, "MainMenuScene")
            starters = len(read_save(self.folder).cards)
            for button in [game.find(name=f"ChooseCard_SelectButton{number}") for number in (3, 3, 1)]:
                game.tap(*button.center, settle=0.02)

        with Game(self.folder) as game:
            road.start(game)
            game.back()
            self.assertTrue(game.find(kind="PickUpNameLayer"))
            self.assertFalse(game.find(kind="ChooseNewCardLayer"))
        save = read_save(self.folder)
        self.assertEqual((len(save.cards), save.FirstCardIndex), (starters + 1, 2))


if __name__ == "__main__":
    unittest.main()
