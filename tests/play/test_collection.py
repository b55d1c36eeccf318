"""Drawing, feeding and evolving cards by touches alone: what is shown, and what reaches the disk."""
import base64
import unittest

import road
from driver import DAY, START_TIME
from saves import FOOT, RIDER, SHOOTER, Card, read_save
from test_team import CardScenario, bag_cards, level_of, levels_in

MONK, MILITIA = 3, 6
EVOLVE_MISSION, DRAW_MISSION = 4, 5
REVEAL = "DrawCardEffectLayer"


def mash(game, name, times=3):
    """Taps a button again and again, a frame apart."""
    place = game.wait_for(name=name).center
    for _ in range(times):
        game.tap(*place, settle=0.02)


def number(game, name):
    return int(game.find(name=name).text)


class CollectionScenario(CardScenario):
    def open_card(self, game, level, action):
        """From the open bag, through the details, to 'Upgrade' or 'Evolve'."""
        game.tap(*bag_cards(game)[level].center)
        game.tap_on(name=f"CardDisplay_{action}Button")

    def saved_progress(self, daily_mission):
        return base64.b64decode(read_save(self.folder).Mission)[daily_mission] >> 1


class Draws(CollectionScenario):
    def to_market(self, wait=0, **save):
        """`wait` moves the clock by as many hours, backwards too, before the screen opens."""
        # The first sign-in is behind this player, so that it pays nothing into the purse.
        game = self.start([Card(FOOT, 0, 30, 1, 1, 1)], LoginID="x", LoginTime=START_TIME, LoginCounter=1, **save)
        if wait:
            game.send(f"sleep {wait * 3600}")
        road.enter(game, road.MARKET)
        return game

    def test_each_button_takes_its_price_once_and_saves_before_the_reveal(self):
        game = self.to_market(Coin=10000, Diamond=4000)
        # (button, coins and diamonds left, cards, the best card's least stars, the reported purchase)
        for button, purse, count, stars, item in (
                ("GoldOne", (9000, 4000), 1, 1, "CoinDraw1"), ("GoldTen", (0, 4000), 10, 3, "CoinDraw10"),
                ("CrystalOne", (0, 3800), 1, 3, "DiamondDraw1"), ("CrystalTen", (0, 2000), 10, 4, "DiamondDraw10"),
                ("SpecialOne", (0, 1800), 1, 3, "DiamondDraw1"), ("SpecialTen", (0, 0), 10, 5, "DiamondDraw10")):
            with self.subTest(button=button):
                owned = len(read_save(self.folder).cards)
                game.log()
                mash(game, f"Draw_{button}Button")
                save = read_save(self.folder)
                self.assertEqual(((save.Coin, save.Diamond), len(save.cards)), (purse, owned + count))
                self.assertEqual(self.saved_progress(DRAW_MISSION), min(3, len(save.cards) - 1))
                self.assertGreaterEqual(max(card.stars for card in save.cards[owned:]), stars)
                self.assertEqual([item in str(event) for event in game.log()["analytics"]], [True])
                game.wait(4)
                self.assertEqual(len({view.center for view in game.find_all(kind="CardView", inside=REVEAL)}), count)
                road.dismiss_reveal(game)

    def test_a_short_purse_buys_nothing(self):
        game = self.to_market(Coin=8999, Diamond=199)
        for button, currency in (("GoldTen", "金币"), ("CrystalOne", "钻石"), ("SpecialTen", "钻石")):
            game.tap_on(name=f"Draw_{button}Button")
            self.assertTrue(game.find(containing=currency, inside="ToastLayer"))
            game.wait(4)
        save = read_save(self.folder)
        self.assertEqual((save.Coin, save.Diamond, len(save.cards)), (8999, 199, 1))

    def test_the_reveal_waits_for_its_cards_and_the_tap_after_the_closing_one_buys_nothing(self):
        game = self.to_market()
        mash(game, "Draw_GoldTenButton")
        game.wait(2)
        game.tap(20, 20, settle=0.1)
        game.back(settle=2)
        self.assertTrue(game.find(kind=REVEAL))
        mash(game, "Draw_GoldTenButton", 2)
        game.wait(1)
        self.assertFalse(game.find(kind=REVEAL))
        self.assertEqual(read_save(self.folder).Coin, 11000)
        self.assert_bag_shows_the_save(game)

    def test_details_lead_back_to_the_reveal_unless_its_one_card_has_landed(self):
        game = self.to_market()

        def look_at_a_card():
            game.tap(*game.wait_until(lambda: game.find(kind="CardView", inside=REVEAL), frames=1).center, settle=0.3)
            self.assertFalse(game.find(name="CardDisplay_SellButton").touch)
            game.tap_on(name="CardDisplay_CloseButton")

        for button, lands in (("GoldOne", False), ("GoldTen", True)):
            game.tap_on(name=f"Draw_{button}Button", settle=4 if lands else 0)
            look_at_a_card()
            self.assertEqual([node.kind for node in game.tree() if node.kind.startswith("DrawCard")][-1], REVEAL)
            road.dismiss_reveal(game)
        game.tap_on(name="Draw_GoldOneButton", settle=4)
        look_at_a_card()
        self.assertFalse(game.find(kind=REVEAL))
        self.assert_bag_shows_the_save(game)

    def test_the_special_changes_after_three_days_and_deals_the_camp_on_show(self):
        for age, picture, day in ((3 * DAY - 60, "5Stars", 15), (3 * DAY, "Rider", 18)):
            with self.subTest(age=age):
                self.folder = self.new_folder()
                game = self.to_market(Diamond=1800, DiamondDrawTime=START_TIME - age, SpecialDrawType=0, SameUnitCamp=3)
                shown = [node.name for node in game.tree() if (node.name or "").startswith("Image_SpecialDraw")]
                self.assertEqual(shown, [f"Image_SpecialDraw{picture}"])
                self.assertEqual([number(game, f"Draw_Special{part}Atlas") for part in ("Month", "Day")], [1, day])
        game.tap_on(name="Draw_SpecialTenButton")
        self.assertEqual([card.camp for card in read_save(self.folder).cards[1:]], [RIDER] * 10)

    def test_the_date_shown_is_the_day_of_the_next_change(self):
        wednesday_noon = START_TIME
        # (seconds from now back to the last change, hours to wait before opening the screen, the date shown)
        for since, wait, date in ((5, 0, [1, 18]),  # three days on, on Saturday
                                  (3600, 0, [1, 18]),
                                  (3 * DAY - 11 * 3600, 0, [1, 15]),  # it runs out at eleven tonight
                                  (3 * DAY - 3600, -50, [1, 14])):  # changed on Sunday at one, looked at on Monday
            with self.subTest(since=since, wait=wait):
                self.folder = self.new_folder()
                game = self.to_market(DiamondDrawTime=wednesday_noon - since, SpecialDrawType=0, SameUnitCamp=3,
                                      wait=wait)
                self.assertEqual([number(game, f"Draw_Special{part}Atlas") for part in ("Month", "Day")], date)
                self.assertEqual(read_save(self.folder).SpecialDrawType, 0, "no change is due yet")

    def test_after_the_footmen_the_same_camp_special_deals_cards_of_every_camp(self):
        game = self.to_market(Diamond=1800, DiamondDrawTime=START_TIME - 3 * DAY, SpecialDrawType=0, SameUnitCamp=0)
        self.assertEqual(read_save(self.folder).SameUnitCamp, -1)
        # No camp's picture: heroes of several lands, as the layout has them, promising four stars as the diamond
        # draw does, and without the five-star badge.
        shown = [node.name for node in game.tree() if (node.name or "").startswith("Image_Special")]
        self.assertEqual(shown, ["Image_SpecialDraw5Stars", "Image_Special4StarLabel"])
        self.assertFalse(game.find(name="Image_5Stars"))
        game.tap_on(name="Draw_SpecialTenButton")
        self.assertGreater(len({card.camp for card in read_save(self.folder).cards[1:]}), 1)


class Feeding(CollectionScenario):
    def test_one_key_takes_only_spare_cards_of_the_camp_and_feeds_them_once(self):
        spared = [Card(FOOT, 0, 8, 1, 1, 3), Card(FOOT, 0, 7, 3), Card(SHOOTER, 0, 6)]
        game = self.start([Card(FOOT, MONK, 20, 2, 2, 2), Card(FOOT, MILITIA, 1, 1, 0, 1), Card(FOOT, 0, 5, 2),
                           *spared])
        road.enter(game, road.BAG)
        self.open_card(game, 20, "Upgrade")
        game.tap_on(name="CardUpgrade_OneKeyUpgradeButton")
        self.assertEqual(levels_in(game, "CardUpgradeLayer"), [5, 1])
        promised = number(game, "CardUpgrade_Hp") + number(game, "CardUpgrade_HpIncrease")
        self.assertEqual(number(game, "CardUpgrade_LvIncrease"), 21)

        mash(game, "CardUpgrade_OKButton")
        # 1200 + 480 experience, of which level 20 takes 1500.
        self.assertEqual(read_save(self.folder).cards[0], Card(FOOT, MONK, 21, 2, 2, 1, exp=180))
        self.assertEqual((self.saved_team(), self.saved_team("arena_slot")), ([8, 21], [21, 8]))
        game.wait(2)
        self.assertEqual([number(game, name) for name in ("CardUpgrade_Lv", "CardDisplay_CurrentXp", "CardUpgrade_Hp")],
                         [21, 180, promised])
        self.assertEqual(levels_in(game, "CardUpgradeLayer"), [])
        game.back()
        self.assertEqual(number(game, "CardDisplay_LevelAtlas"), 21)
        self.assertTrue(game.find(kind="Armature", inside="CardDisplayLayer"))
        self.assertEqual(self.saved_levels(), [6, 7, 8, 21])
        self.assert_bag_shows_the_save(game)

    def test_the_bag_changes_the_fodder_on_confirming_only_and_the_surplus_stops_at_the_cap(self):
        game = self.start([Card(FOOT, 0, 28), Card(FOOT, 0, 20, 1, 1),
                           *(Card(FOOT, MILITIA, lv) for lv in range(3, 10))])
        road.enter(game, road.BAG)
        self.open_card(game, 28, "Upgrade")

        def pick(*levels):
            game.tap_on(name="CardUpgrade_Slot1")
            self.assertNotIn(28, bag_cards(game))
            for level in levels:
                game.tap(*bag_cards(game)[level].center, settle=0.1)

        pick(20, 3, 4, 5, 6, 7, 8, 9)  # the team's card is refused, and so is a seventh
        game.tap_on(frame="Upgrade_Bag4UpgradeConfirmButton.png")
        pick(3, 9)
        game.back()
        self.assertEqual(levels_in(game, "CardUpgradeLayer"), [8, 7, 6, 5, 4, 3])

        game.tap_on(name="CardUpgrade_OKButton", settle=0.1)
        pick()  # cuts the animation short
        game.back()
        self.assertEqual((number(game, "CardUpgrade_Lv"), number(game, "CardDisplay_CurrentXp")), (30, 0))
        game.tap_on(name="CardUpgrade_OneKeyUpgradeButton")
        self.assertTrue(game.find(containing="卡牌已到最高级"))
        self.assertEqual(self.saved_levels(), [9, 20, 30])
        self.assert_bag_shows_the_save(game)

    def test_feeding_a_member_of_the_open_arena_team_closes_its_gap(self):
        game = self.start([Card(FOOT, 0, 4, 1, 0, 1), Card(FOOT, 0, 20, 1, 1, 2), Card(RIDER, 0, 9, 1, 0, 3)])
        road.enter(game, road.ARENA)
        game.wait(4)
        road.hold(game, road.slot_cards(game)[1])
        game.tap_on(name="CardDisplay_UpgradeButton")
        game.tap_on(name="CardUpgrade_OneKeyUpgradeButton")
        game.tap_on(name="CardUpgrade_OKButton")
        self.assertEqual(self.saved_team("arena_slot"), [20, 9])
        game.back()
        game.back()
        self.assertEqual([level_of(view) for view in road.slot_cards(game)], [20, 9])
        self.assert_bag_shows_the_save(game)


class Evolving(CollectionScenario):
    def monks(self):
        """Level 30 needs three materials: the first three, though 11 and 13 are in the teams and 14 is not."""
        return [Card(SHOOTER, 0, 9, 1, 3, 2), Card(FOOT, MONK, 11, 3, 1), Card(FOOT, MONK, 12, 3),
                Card(FOOT, MONK, 30, 3, 2, 3), Card(FOOT, MONK, 13, 3, 0, 1), Card(FOOT, MONK, 14, 3),
                Card(FOOT, MONK, 15, 2)]

    def assert_evolved(self):
        self.assertEqual(sorted((card.level, card.stars) for card in read_save(self.folder).cards),
                         [(9, 1), (14, 3), (15, 2), (30, 4)])
        self.assertEqual((self.saved_team(), self.saved_team("arena_slot")), ([30, 9], [9, 30]))
        self.assertEqual(self.saved_progress(EVOLVE_MISSION), 1)

    def test_takes_the_earliest_materials_once_and_closes_by_itself(self):
        game = self.start(self.monks())
        road.enter(game, road.BAG)
        self.open_card(game, 30, "Evolve")
        self.assertEqual(levels_in(game, "CardEvolveLayer"), [30, 12, 13, 11, 30])
        self.assertEqual(len(game.find_all(frame="card_evolveInUse.png")), 1)
        promised = number(game, "CardEvo_AfterEvo_HPAtalas")

        mash(game, "CardEvo_EvolveButton")
        self.assert_evolved()
        game.wait(3)
        self.assertEqual(number(game, "CardEvo_AfterEvo_HPAtalas"), promised)
        game.wait(1)
        self.assertFalse(game.find(kind="CardEvolveLayer"))
        self.assertEqual(number(game, "CardDisplay_HPAtlas"), promised)
        self.assert_bag_shows_the_save(game)

    def test_in_the_team_selection_an_early_close_is_the_only_one(self):
        game = self.start(self.monks(), 1)
        road.hold(game, road.slot_cards(game)[1])
        game.tap_on(name="CardDisplay_EvolveButton")
        game.tap_on(name="CardEvo_EvolveButton")
        game.tap_on(name="CardEvo_CancelButton")
        game.tap_on(name="CardDisplay_EvolveButton", settle=4)

        # The next star is short of both its materials.
        self.assertEqual(len(game.find_all(frame="CardEvo_LackMaterialLabel.png")), 2)
        game.tap_on(name="CardEvo_EvolveButton")
        self.assertTrue(game.find(text="进化材料不足！"))
        game.back()
        game.back()
        self.assertEqual([level_of(view) for view in road.slot_cards(game)], [30, 9])
        self.assert_bag_shows_the_save(game)
        self.assert_evolved()


if __name__ == "__main__":
    unittest.main()
