"""A short slice of the whole game: a stage of each chapter, a trial, and the bot's first days."""
import unittest

import campaign
import road
from bot import TUTORIAL_FINISHED, Bot
from driver import Scenario


class CampaignTest(Scenario):
    def test_a_stage_of_each_chapter_pays_and_unlocks_what_it_should(self):
        for number, (stage, hard) in enumerate(((15, False), (23, True), (45, False), (56, True), (73, False),
                                                (90, True))):
            with self.subTest(stage=stage, hard=hard):
                campaign.play_stages([stage], hard, number)

    def test_a_trial_is_won_on_its_three_lanes(self):
        (outcome,) = campaign.play_trial(road.RIDER_TRIAL, [3], number=6)
        self.assertTrue(outcome.won)

    def test_a_new_player_gets_on_from_day_to_day(self):
        bot = Bot(self.folder)
        for _ in range(2):
            bot.play_day(most_battles=2)
        save = bot.save
        self.assertEqual((save.TutorialStep, save.LoginCounter, save.stage), (TUTORIAL_FINISHED, 2, 6))
        self.assertGreaterEqual(bot.diary.rewards, 4)  # each day's stamina and diamonds
        self.assertGreater(save.MineLevel, 1)


if __name__ == "__main__":
    unittest.main()
