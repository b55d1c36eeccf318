"""The settings, the advice on growing stronger, and the list of the stages that drop a card."""
import re
import unittest

import road
from driver import ROOT, Game, Scenario
from saves import FOOT, read_save, team, write_save

SWORDSMAN = (FOOT, 0)  # leads stages 1, 36, 46 and 61


class Settings(Scenario):
    def test_each_switch_is_saved_at_once_and_shown_after_a_restart(self):
        write_save(self.folder)
        shown = ["setting_music_btn_pressed.png", "setting_sound_btn_pressed.png"]
        for switch, saved in (("music", (False, True)), ("sound", (False, False)), ("music", (True, False))):
            with Game(self.folder) as game:
                road.to_hub(game)
                game.tap_on(name="Button_player_pic")
                self.assertEqual(self.switch_pictures(game), shown)
                game.tap_on(name=f"Button_{switch}")
                record, shown = read_save(self.folder), self.switch_pictures(game)
                self.assertEqual((record.IsMusicOn, record.IsSoundOn), saved)
                self.assertEqual(tuple("pressed" in picture for picture in shown), saved)

    def test_shows_the_version_of_the_build_and_sends_no_empty_code(self):
        write_save(self.folder)
        version = re.search(r"project\(Vexmoor VERSION (\S+)", (ROOT / "CMakeLists.txt").read_text())[1]
        with Game(self.folder) as game:
            road.to_hub(game)
            game.tap_on(name="Button_player_pic")
            self.assertEqual(game.find(name="Label_version").text, f"版本 {version}")
            game.tap_on(name="Button_exchange")
            self.assertFalse(game.find(kind="ToastLayer"))
            game.back()
            self.assertFalse(game.find(kind="SettingLayer"))

    @staticmethod
    def switch_pictures(game):
        return [game.find(name=name).frame for name in ("Button_music", "Button_sound")]


class Advice(Scenario):
    def test_each_way_leads_to_its_screen_and_back_to_the_town(self):
        write_save(self.folder)
        with Game(self.folder) as game:
            road.to_hub(game)
            for number, screen in enumerate(("BagLayer", "DrawCardLayer", "CastleLayer"), 1):
                game.tap_on(name="Button_grow_stronger")
                game.tap_on(name=f"inhence_button{number}")
                self.assertTrue(game.find(kind=screen))
                self.assertFalse(game.find(kind="InhencePowerLayer"))
                road.go_back(game)
                self.assertFalse(game.find(kind=screen))


class DropList(Scenario):
    def open_list(self, stars, **progress):
        folder = self.new_folder()
        write_save(folder, cards=team(SWORDSMAN, stars=stars), Rank=60, **progress)
        game = Game(folder)
        self.addCleanup(game.kill)
        road.to_hub(game)
        road.enter(game, road.BAG)
        game.tap_on(kind="CardView", inside="BagLayer")
        game.tap_on(name="CardDisplay_EvolveButton")
        game.tap_on(name="CardEvo_DropCardStageButton")
        return game

    def test_lists_the_stages_that_the_card_leads_and_refuses_closed_ones(self):
        with self.open_list(1, stage=35) as game:
            chapters = game.find_all(containing="章:", inside="DropCardLayer")
            self.assertEqual([label.text for label in chapters], ["第1章:", "第3章:", "第4章:", "第5章:"])
            game.tap(*chapters[1].center)
            self.assertTrue(game.find(text="关卡尚未开启"))
            game.back()
            self.assertFalse(game.find(kind="DropCardLayer"))
            self.assertTrue(game.find(kind="CardEvolveLayer"))

    def test_leads_to_the_hard_stage_only_when_it_is_open_and_drops_the_cards_stars(self):
        # (stars, normal progress, hard progress, the row tapped, its stage, whether that is the hard one)
        cases = (1, 50, 40, 1, 36, False), (2, 50, 36, 1, 36, True), (2, 50, 35, 1, 36, False), (2, 15, 1, 0, 1, False)
        for stars, progress, hard_progress, row, stage, hard in cases:
            with self.subTest(stars=stars, progress=progress, hard_progress=hard_progress), \
                    self.open_list(stars, stage=progress, hard_stage=hard_progress) as game:
                game.tap(*game.find_all(frame="DropCard_StageButton.png")[row].center)
                self.assertFalse(game.find(kind="DropCardLayer"))
                self.assertTrue(game.find(frame=f"chapter_name_{(stage - 1) // 15 + 1}.png"))
                game.tap_on(frame="stage_select_tip.png")
                game.wait_for(kind="BattlePreparingLayer")
                self.assertEqual(bool(game.find(containing="精英", inside="BattlePreparingLayer")), hard)


if __name__ == "__main__":
    unittest.main()
