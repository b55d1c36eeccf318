"""The whole tutorial, played by a newcomer who only does what the screen says."""
import shutil
import unittest

import road
from driver import Game, Scenario
from saves import FOOT, Card, read_save, write_save
from test_progression import DRAW, EVOLVE, UPGRADE, WIN_STAGES, daily_missions

SAVED_STEPS = [1, 2, 6, 8, 10, 17]
FINISHED = 19
MOST_MOVES = 60
FOOD_CONFIRM = "Upgrade_Bag4UpgradeConfirmButton.png"


def inside(point, box):
    x, y, width, height = box
    return x <= point[0] <= x + width and y <= point[1] <= y + height


class Tutorial(Scenario):
    def assert_food_is_the_last_spare_card(self, game):
        """A tip on a card of the bag of food is on the last card that may be eaten. Tells whether there was one."""
        tree = game.tree()
        tip = next((node for node in tree if node.frame == "tutorial_circle.png"), None)
        if not tip or not any(node.frame == FOOD_CONFIRM for node in tree):
            return False
        cards = [node for node in tree if node.kind == "CardView" and node.matches(inside="BagLayer")]
        pointed = [card for card in cards if inside(tip.center, card.box)]
        if pointed:
            self.assertEqual(pointed, [card for card in cards if card.touch][-1:])
        return bool(pointed)

    def finish(self, folder, width=1136, on_save=lambda step: None):
        """Plays from the title to the tutorial's end. Returns the steps that reached the disk on the way."""
        with Game(folder, width) as game:
            road.start(game)
            steps, self.food_pointed_at = [read_save(folder).TutorialStep], False
            for _ in range(MOST_MOVES):
                self.food_pointed_at |= self.assert_food_is_the_last_spare_card(game)
                road.follow_tutorial(game)
                if (step := read_save(folder).TutorialStep) != steps[-1]:
                    steps.append(step)
                    on_save(step)
                if step == FINISHED:
                    break
            self.assertEqual(steps[-1], FINISHED, game.dump())

            # It ends on the stage map, and leaves nothing behind that blocks the back key.
            self.assertTrue(game.find(kind="StageSelectLayer"))
            self.assertFalse(game.find(frame="tutorial_circle.png"))
            game.back()
            self.assertFalse(game.find(kind="StageSelectLayer"))
        return steps

    def test_leads_from_the_first_card_to_the_stage_map_on_any_screen(self):
        for width in (853, 1136, 1422):
            with self.subTest(width=width):
                folder = self.new_folder()
                self.assertEqual(self.finish(folder, width), [0, *SAVED_STEPS, FINISHED])
                self.assertTrue(self.food_pointed_at)
                team = sorted((card.story_slot, card.level) for card in read_save(folder).cards if card.story_slot)
                self.assertEqual([(slot, level > 10) for slot, level in team], [(1, True), (2, False), (3, False)],
                                 "the leader is the card that was fed")

    def test_can_be_finished_after_a_restart_at_each_saved_step(self):
        saves = {step: self.new_folder() for step in [*SAVED_STEPS, FINISHED]}
        self.finish(self.folder, on_save=lambda step: shutil.copy(self.folder / "settings.json", saves[step]))
        for place, step in enumerate(SAVED_STEPS):
            with self.subTest(step=step):
                self.assertEqual(self.finish(saves[step]), [*SAVED_STEPS[place:], FINISHED])

    def test_the_feeding_never_waits_for_a_card_of_the_team(self):
        # A restart of the first battle lets the player change the team, and sell cards.
        team = [Card(FOOT, 0, 20, 1, 1), Card(FOOT, 0, 1, 1, 2)]
        for spare in ([Card(FOOT, 0, 5)], []):
            with self.subTest(spare=spare):
                folder = self.new_folder()
                write_save(folder, team + spare, TutorialStep=10)
                self.finish(folder)
                self.assertEqual([card.story_slot for card in read_save(folder).cards], [1, 2])

    def test_quitting_the_first_battle_only_puts_it_off(self):
        with Game(self.folder) as game:
            road.start_first_battle(game)
            game.send("background")  # opens the pause menu
            game.send("foreground")
            game.tap_on(name="ButtonQuit")
            road.wait_for_scene(game, "MainMenuScene")
            road.to_team_selection(game)
            road.fight(game)
            road.follow_tutorial_in_battle(game)
            self.assertEqual(read_save(self.folder).TutorialStep, 8)

    def test_a_player_who_emptied_the_team_can_make_a_new_one_and_skips_no_lesson(self):
        write_save(self.folder, [Card(FOOT, 0), Card(FOOT, 1)], TutorialStep=6)
        with Game(self.folder) as game:
            road.start(game)
            for view in game.find_all(kind="CardView", inside="BagLayer"):
                game.tap(*view.center)
            road.fight(game)
            self.assertEqual(read_save(self.folder).TutorialStep, 6)

    def test_a_player_who_has_spent_everything_is_led_to_the_end(self):
        write_save(self.folder, TutorialStep=8, Coin=0, Diamond=0)
        self.finish(self.folder)

    def test_lets_go_of_a_player_who_has_sold_every_card(self):
        write_save(self.folder, [], TutorialStep=10)
        with Game(self.folder) as game:
            road.start(game)
            road.follow_tip(game)
            self.assertEqual(read_save(self.folder).TutorialStep, FINISHED)

    def test_a_building_that_shows_in_the_corner_of_the_tip_can_be_left_again(self):
        write_save(self.folder, TutorialStep=17)
        with Game(self.folder) as game:
            road.start(game)
            tip = game.find(frame="tutorial_circle.png").center
            x, y, _, _ = game.find(frame=road.MISSIONS).box
            game.tap(x + 5, y + 5)
            self.assertTrue(game.find(kind="StageSelectLayer"))
            road.go_back(game)
            self.assertEqual(game.find(frame="tutorial_circle.png").center, tip)

    def test_the_last_tip_finds_its_mission_below_the_finished_ones(self):
        write_save(self.folder, TutorialStep=17, Mission=daily_missions({EVOLVE: 1, DRAW: 30, UPGRADE: 9}))
        self.finish(self.folder)

    def test_ends_without_the_last_tip_when_its_mission_is_gone(self):
        write_save(self.folder, TutorialStep=17, Mission=daily_missions(taken=[WIN_STAGES]))
        with Game(self.folder) as game:
            road.start(game)
            road.follow_tip(game)
            self.assertEqual(read_save(self.folder).TutorialStep, FINISHED)


if __name__ == "__main__":
    unittest.main()
