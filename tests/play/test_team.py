"""The team selection, its stage panel, the bag and the card details, by touches alone."""
import hashlib
import tempfile
import unittest
from pathlib import Path

from PIL import Image

import road
from driver import FPS, HEIGHT, START_TIME, Game, Scenario
from road import hold, slot_cards
from saves import CHARIOT, FOOT, RIDER, SHOOTER, Card, pack_stars, read_save, unpack_stars, write_save

OFFLINE = "http://127.0.0.1:9"


def roster(story=(), arena=(), count=6):
    """Cards told apart by their levels, 30 down: the bag shows them in that order. The teams are lists of levels."""
    def place(level, levels):
        return levels.index(level) + 1 if level in levels else 0

    return [Card(FOOT, 0, level, 1, place(level, story), place(level, arena)) for level in range(30, 30 - count, -1)]


def level_of(view):
    def texts(node):
        return [node.text] if node.text else [text for child in node.children for text in texts(child)]

    return int(texts(view)[0])


def levels_in(game, screen):
    views = sorted(game.find_all(kind="CardView", inside=screen), key=lambda view: view.center)
    return [level_of(view) for view in views]


def bag_cards(game):
    return {level_of(view): view for view in game.find_all(kind="CardView", inside="BagLayer")}


def confirm(game):
    """Taps the dialog's OK twice, as a hasty finger would."""
    place = game.wait_for(kind="Button", name="Button_ok", inside="PopDialogLayer").center
    game.tap(*place, settle=0.02)
    game.tap(*place)


def picture_of(game, node):
    """A digest of the pixels of a node's box, as the screen shows them now (the game must draw)."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "screen.png"
        game.shot(file)
        x, y, width, height = node.box
        box = round(x), round(HEIGHT - y - height), round(x + width), round(HEIGHT - y)  # the file counts from the top
        with Image.open(file) as screen:
            return hashlib.sha1(screen.crop(box).tobytes()).hexdigest()


class CardScenario(Scenario):
    def start(self, cards, stage_to_open=None, hard=False, draw=False, **save):
        write_save(self.folder, cards, **save)
        game = self.enterContext(Game(self.folder, cloud_url=OFFLINE, draw=draw))
        road.to_hub(game)
        if stage_to_open:
            road.to_team_selection(game, stage_to_open, hard)
        return game

    def saved_team(self, field="story_slot"):
        """The levels of the team on disk, which must be numbered 1 to n."""
        members = sorted((getattr(card, field), card.level) for card in read_save(self.folder).cards)
        members = [(slot, level) for slot, level in members if slot]
        self.assertEqual([slot for slot, _ in members], list(range(1, len(members) + 1)))
        return [level for _, level in members]

    def saved_levels(self):
        return sorted(card.level for card in read_save(self.folder).cards)

    def assert_bag_shows_the_save(self, game):
        """A bag that is opened anew shows exactly the shared pictures, which must be those of the saved cards."""
        while not game.find(name="Button_grow_stronger") or game.find(name="Button_back"):
            game.back()
        road.enter(game, road.BAG)
        self.assertEqual(sorted(levels_in(game, "BagLayer")), self.saved_levels())
        self.assertEqual({round(view.box[2]) for view in game.find_all(kind="CardView")}, {120})


class TeamSlots(CardScenario):
    def test_a_picked_team_is_held_to_the_unlocked_slots_and_saved_on_leaving(self):
        game = self.start(roster(arena=(30,)), 1, CardSlot=3)
        game.tap_on(name="Button_fight")
        self.assertTrue(game.find(text="需要至少一张卡！"))

        for level in (28, 30, 26, 27, 30, 29):  # 27 finds no room; the second 30 takes it out again
            game.tap(*bag_cards(game)[level].center)
        self.assertEqual([level_of(view) for view in slot_cards(game)], [28, 26, 29])
        game.back()
        self.assertEqual(self.saved_team(), [28, 26, 29])
        self.assertEqual(self.saved_team("arena_slot"), [30])

    def test_taps_while_the_cards_still_move_leave_no_two_in_one_slot(self):
        game = self.start(roster(story=(30, 29, 28, 27)), 1)
        slots, bag = slot_cards(game), bag_cards(game)
        for place in (slots[0].center, slots[0].center, bag[25].center, bag[28].center):
            game.tap(*place, settle=0.03)
        game.back(settle=1)
        self.assertEqual(self.saved_team(), [29, 27, 25])

    def test_a_team_put_back_as_it_was_replaces_the_one_that_a_purchase_saved(self):
        game = self.start(roster(story=(30, 29)), 1, CardSlot=3)
        game.tap(*bag_cards(game)[29].center)
        game.tap_on(frame="unlock_slot.png")
        confirm(game)
        game.tap(*bag_cards(game)[29].center)
        game.back()
        self.assertEqual(self.saved_team(), [30, 29])

    def test_holding_a_card_opens_its_details_and_changes_nothing(self):
        game = self.start(roster(story=(30, 29)), 1)
        for view in (slot_cards(game)[1], bag_cards(game)[27]):
            hold(game, view)
            self.assertEqual(game.find(name="CardDisplay_LevelAtlas").text, str(level_of(view)))
            game.back()
        self.assertEqual([level_of(view) for view in slot_cards(game)], [30, 29])

    def test_a_press_that_takes_no_card_out_leaves_it_undimmed(self):
        game = self.start(roster(story=(30, 29)), 1, draw=True)
        leader = slot_cards(game)[0]
        undimmed = picture_of(game, leader)
        x, y = leader.center
        game.send(f"down {x} {y}")
        game.step()
        self.assertNotEqual(picture_of(game, leader), undimmed, "a press dims the card")
        game.send(f"move {x} {y + 150}")
        game.send(f"up {x} {y + 150}")
        game.wait(0.5)
        self.assertEqual(picture_of(game, leader), undimmed, "released beside the card")

        hold(game, leader)
        game.back()
        self.assertEqual([level_of(view) for view in slot_cards(game)], [30, 29])
        self.assertEqual(picture_of(game, leader), undimmed, "held until its details opened")

    def test_the_line_takes_turns_between_the_leaders_skill_and_the_tip(self):
        game = self.start(roster(story=(30,)), 1)
        home = game.find(name="Label_skill_text").box
        for caption in ("队长技：", "小提示：", "队长技：", "小提示："):
            label = game.find(name="Label_skill_text")
            self.assertEqual((label.text, round(label.box[1])), (caption, round(home[1])))
            game.wait(8)

    def test_a_slot_is_paid_for_once_and_the_next_costs_more(self):
        game = self.start(roster(story=(30,)), 1, CardSlot=3, Coin=44999)
        game.tap_on(frame="unlock_slot.png")
        confirm(game)
        save = read_save(self.folder)
        self.assertEqual((save.CardSlot, save.Coin), (4, 39999))
        game.tap_on(frame="unlock_slot.png")
        self.assertTrue(game.find(text="金币不足！需要40000金币"))

    def test_stamina_is_offered_when_short_and_a_double_tap_starts_one_battle(self):
        game = self.start(roster(story=(30,)), 1, hard=True, stage=17, stamina=9, Diamond=50)
        game.tap_on(name="Button_fight")
        confirm(game)
        fight = game.find(name="Button_fight").center
        game.tap(*fight, settle=0)
        game.tap(*fight)
        road.wait_for_scene(game, "MainGame")
        save = read_save(self.folder)
        self.assertEqual((save.stamina, save.Diamond), (9 + 50 - 10, 0))

    def test_the_arena_spends_nothing_without_an_opponent_and_sells_chances_at_none(self):
        game = self.start(roster(arena=(30,)), PvPChanceNum=0, PvPRcvStartTime=START_TIME, Diamond=120)
        road.enter(game, road.ARENA)
        buy = game.find(name="Button_buy").center
        game.tap(*buy, settle=0)
        game.tap(*buy)
        game.tap_on(name="Button_fight")
        game.wait_for(text="网络连接失败！")
        save = read_save(self.folder)
        self.assertEqual((save.PvPChanceNum, save.Diamond), (5, 70))


class StagePanel(CardScenario):
    def sweep(self, game):
        place = game.wait_for(name="Button_clear").center
        game.tap(*place, settle=0)
        game.tap(*place, settle=3)
        game.back()
        self.assertFalse(game.find(kind="GameCompleteLayer"))

    def test_a_stage_without_stars_cannot_be_swept_and_its_enemies_are_only_looked_at(self):
        game = self.start(roster(story=(30,)), 1)
        self.assertFalse(game.find(name="Button_clear") or game.find(name="AtlasLabel_chance_left"))
        game.tap(*game.find_all(kind="CardView", inside="BattlePreparePvEInfoLayer")[0].center)
        self.assertEqual(game.find(name="CardDisplay_LevelAtlas").text, "6")
        self.assertFalse(game.find(name="CardDisplay_SellButton").touch or game.find(name="CardDisplay_NextCardButton"))

    def test_a_sweep_takes_the_last_stamina_and_diamonds(self):
        game = self.start(roster(story=(30,)), 1, stage=2, stamina=5, Diamond=2, Coin=0)
        self.sweep(game)
        save = read_save(self.folder)
        self.assertEqual((save.stamina, save.Diamond), (0, 0))
        self.assertGreater(save.Coin, 0)
        game.tap_on(name="Button_clear")
        self.assertTrue(game.find(kind="PopDialogLayer"))

    def test_a_hard_stage_has_three_attempts_and_sells_three_more(self):
        game = self.start(roster(story=(30,)), 3, hard=True, stage=17, hard_stage=4, Rank=40, Diamond=27)
        for left in "321":
            self.assertEqual(game.find(name="AtlasLabel_chance_left").text, left)
            self.sweep(game)
        self.assertFalse(game.find(name="Button_clear"))
        game.tap_on(name="Button_fight")
        self.assertTrue(game.find(text="次数已用完！"))

        before = read_save(self.folder).Diamond
        game.tap_on(name="Button_buy")
        self.assertEqual(game.find(name="AtlasLabel_chance_left").text, "3")
        self.assertEqual(read_save(self.folder).Diamond, before - 20)

    def test_the_tap_after_buying_attempts_sweeps_only_when_it_comes_a_second_later(self):
        # The sweep button takes the buy button's place: a hurried double tap must only buy.
        for frames_between, sweeps in ((0, False), (3, False), (FPS, True)):
            with self.subTest(frames_between=frames_between):
                self.folder = self.new_folder()
                # The attempts are packed as the stars are: none left today on hard stage 3.
                game = self.start(roster(story=(30,)), 3, hard=True, stage=17, hard_stage=4, Rank=40, Diamond=100,
                                  ClearChance=pack_stars([3, 3, 0]))
                buy = game.find(name="Button_buy").center
                game.tap(*buy, settle=frames_between / FPS)
                game.tap(*buy, settle=1)
                save = read_save(self.folder)
                self.assertEqual((save.Diamond, unpack_stars(save.ClearChance)[2], save.stamina),
                                 (80 - 2 * sweeps, 3 - sweeps, 120 - 10 * sweeps))
                self.assertEqual(bool(game.find(kind="GameCompleteLayer")), sweeps)


class Bag(CardScenario):
    def test_tabs_filter_and_the_details_step_through_what_is_shown(self):
        game = self.start([Card(SHOOTER, 0, 9), Card(RIDER, 0, 8), Card(SHOOTER, 0, 20), Card(CHARIOT, 0, 7)])
        road.enter(game, road.BAG)
        for tab, levels in (("Rider", [8]), ("Chariot", [7]), ("FootMan", []), ("Shooter", [20, 9])):
            game.tap_on(name=f"Bag_{tab}Button")
            self.assertEqual(list(bag_cards(game)), levels)

        game.tap(*bag_cards(game)[20].center)
        self.assertFalse(game.find(name="CardDisplay_PreCardButton"))
        game.tap_on(name="CardDisplay_NextCardButton")
        self.assertEqual(game.find(name="CardDisplay_LevelAtlas").text, "9")
        self.assertFalse(game.find(name="CardDisplay_NextCardButton"))
        self.assertEqual(len(game.find_all(kind="Armature", inside="CardDisplayLayer")), 1)

    def test_a_drag_scrolls_and_only_a_short_one_counts_as_a_tap(self):
        game = self.start(roster(count=30))
        road.enter(game, road.BAG)
        for distance, opens in ((60, False), (12, True)):
            x, y = bag_cards(game)[23].center
            game.drag((x, y), (x, y + distance), frames=30)
            game.wait(1)
            self.assertEqual(bool(game.find(kind="CardDisplayLayer")), opens)

    def sell(self, game):
        price = min(600, int(game.find(name="CardDisplay_GSAtlas").text) // 3)
        game.tap_on(name="CardDisplay_SellButton")
        confirm(game)
        return price

    def test_a_sale_pays_once_and_the_last_card_stays(self):
        game = self.start(roster(story=(30, 29), arena=(30, 29), count=2), Coin=0)
        road.enter(game, road.BAG)
        game.tap(*bag_cards(game)[30].center)
        price = self.sell(game)
        self.assertEqual(read_save(self.folder).Coin, price)
        self.assertEqual((self.saved_team(), self.saved_team("arena_slot"), list(bag_cards(game))), ([29], [29], [29]))

        game.tap(*bag_cards(game)[29].center)
        game.tap_on(name="CardDisplay_SellButton")
        self.assertTrue(game.find(text="不能出售最后一张卡！"))
        self.assert_bag_shows_the_save(game)

    def test_selling_from_a_team_slot_closes_the_gap_in_both_teams(self):
        game = self.start(roster(story=(30, 29, 28), arena=(29, 27)), 1)
        places = [view.center for view in slot_cards(game)]
        hold(game, slot_cards(game)[1])
        self.sell(game)
        self.assertEqual([(level_of(view), view.center) for view in slot_cards(game)],
                         [(30, places[0]), (28, places[1])])
        self.assertEqual((self.saved_team(), self.saved_team("arena_slot")), ([30, 28], [27]))
        self.assertNotIn(29, bag_cards(game))
        self.assert_bag_shows_the_save(game)


if __name__ == "__main__":
    unittest.main()
