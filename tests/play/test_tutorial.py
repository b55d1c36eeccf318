"""The whole tutorial, played by a newcomer who only does what the screen says."""
import shutil
import unittest

import road
from driver import HEIGHT, Game, Scenario
from saves import read_save

SAVED_STEPS = [1, 2, 6, 8, 10, 17]
FINISHED = 19
MOST_MOVES = 60


def make_a_move(game):
    """Follows the tip. Where there is none, takes the one way on that the screen offers."""
    if game.find(kind="VexmoorLoading"):
        game.wait(2)
    elif tip := game.find(frame="tutorial_circle.png"):
        assert 0 < tip.center[0] < game.width and 0 < tip.center[1] < HEIGHT, f"the tip is off the screen: {tip}"
        game.tap(*tip.center)
    elif game.find(kind="PickUpNameLayer"):
        game.tap_on(name="PickName_OKButton")
    elif game.find(kind="ChooseNewCardLayer"):
        game.tap_on(name="ChooseCard_SelectButton1")
    elif game.find(kind="GameCompleteLayer"):
        road.leave_result(game)
    elif game.find(kind="MainGame"):
        move_in_battle(game)
    elif game.find(kind="DrawCardEffectLayer"):
        road.dismiss_reveal(game)
    else:
        game.tap(*(game.find(frame="kit_close.png") or game.wait_for(name="Button_back")).center)


def move_in_battle(game):
    if read_save(game.data_dir).TutorialStep == 8:
        return road.play_out(game)
    game.wait(6)
    game.tap(game.width / 2, 300)  # puts the first tips away

    # Drags as the finger does: from where it appears to where it vanishes.
    def fingertip():
        finger = game.find(frame="tutorial_finger.png")
        return finger and (finger.box[0], finger.box[1] + finger.box[3])

    path = [game.wait_until(fingertip, 30, "the finger", frames=1)]
    while tip := game.step(2) or fingertip():
        path.append(tip)
    game.drag(path[0], path[-1])


class Tutorial(Scenario):
    def finish(self, folder, width=1136, on_save=lambda step: None):
        """Plays from the title to the tutorial's end. Returns the steps that reached the disk on the way."""
        with Game(folder, width) as game:
            road.start(game)
            steps = [read_save(folder).TutorialStep]
            for _ in range(MOST_MOVES):
                make_a_move(game)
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
                team = sorted((card.story_slot, card.level) for card in read_save(folder).cards if card.story_slot)
                self.assertEqual([(slot, level > 10) for slot, level in team], [(1, True), (2, False), (3, False)],
                                 "the leader is the card that was fed")

    def test_can_be_finished_after_a_restart_at_each_saved_step(self):
        saves = {step: self.new_folder() for step in [*SAVED_STEPS, FINISHED]}
        self.finish(self.folder, on_save=lambda step: shutil.copy(self.folder / "settings.json", saves[step]))
        for place, step in enumerate(SAVED_STEPS):
            with self.subTest(step=step):
                self.assertEqual(self.finish(saves[step]), [*SAVED_STEPS[place:], FINISHED])


if __name__ == "__main__":
    unittest.main()
