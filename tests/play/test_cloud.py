"""Players and a real back end: the arena, the rankings, gift codes, the sign-in, and a network that lets them down."""
import base64
import json
import os
import resource
import select
import sqlite3
import subprocess
import unittest
from contextlib import closing

import road
from backend import (NETWORK_FAILED, PROGRAM, SECRETS, WAITING, Backend, BackendScenario, ask, enter_gift_code,
                     expect_toast)
from driver import DAY, START_TIME, Game, Scenario
from saves import SHOOTER, Card, champions, digest_on_disk, full_disk, read_save, write_save

INVALID_CODE = "礼品码无效"
NOT_KEPT = "存档失败，礼品码未使用！"
ARENA_CHANCES = 10
TIME_OUT = 30  # seconds that a request waits for its answer
RANKINGS = ("total", "weekly", "trial")
HOUR = 3600
LARGEST_INT = 2**31 - 1  # where the record's amounts stop


def text(stored):
    """A text member of the record, which is stored in base64 with its ending zero."""
    return base64.b64decode(stored or "").rstrip(b"\0").decode()


def finish_battle(game):
    road.wait_for_result(game)
    road.leave_result(game)


def fight_in_arena(game):
    """From the arena's team selection and back to it. Returns the texts that the arena showed."""
    road.to_arena_formation(game)
    texts = [node.text for node in game.find_all(inside="PvPLayer")]
    game.tap_on(name="Button_fight")
    finish_battle(game)
    return texts


def signed_days(game):
    """How many days the open sign-in shows as signed: those before the day that it pays."""
    return len([node for node in game.tree() if (node.name or "").startswith("Image_signed_tip_")])


def kill_in_background(game):
    game.send("background")
    game.kill()


def answer_once(listener, method, status, body):
    """Takes the game's next request on the listener, which must be of that method, and answers it with JSON."""
    listener.settimeout(TIME_OUT)
    connection, _ = listener.accept()
    with connection:
        head = b""
        while b"\r\n\r\n" not in head:
            received = connection.recv(4096)
            assert received, f"the request ended early: {head!r}"
            head += received
        assert head.startswith(f"{method} ".encode()), head
        content = json.dumps(body).encode()
        connection.sendall(f"HTTP/1.1 {status} Answer\r\nContent-Type: application/json\r\n"
                           f"Content-Length: {len(content)}\r\nConnection: close\r\n\r\n".encode() + content)


def ranked(game, names):
    """Those of the names that the open ranking lists, from the top."""
    rows = [node for node in game.find_all(inside="RankItem") if node.text in names]
    return [node.text for node in sorted(rows, key=lambda node: -node.box[1])]


class League(BackendScenario):
    def test_two_players_fight_each_other_and_meet_in_every_ranking(self):
        # The stronger team is above what its level expects and the weaker below, so each is mostly sent the other.
        folders = {"关云长": self.folder, "花木兰": self.new_folder()}
        for (name, folder), cards, rank in zip(folders.items(), (champions(60), champions(5)[:2]), (12, 40)):
            write_save(folder, cards=cards, Name=name, Rank=rank, PvPChanceNum=ARENA_CHANCES)
            with self.connect(folder) as game:
                road.enter(game, road.ARENA)
                fight_in_arena(game)  # the first fight registers the player

        for (name, folder), rival, tally in zip(folders.items(), reversed(folders), ("Win", "Lose")):
            with self.connect(folder) as game:
                road.enter(game, road.ARENA)
                for _ in range(ARENA_CHANCES - 1):
                    before = getattr(read_save(folder), f"PvPTotal{tally}Times")
                    if rival in fight_in_arena(game):
                        break
                else:
                    self.fail(f"{name} never met {rival}")
                self.assertEqual(getattr(read_save(folder), f"PvPTotal{tally}Times"), before + 1)

                road.go_back(game)
                road.enter(game, road.TRIALS)
                road.to_trial_team_selection(game, road.ENDLESS_TRIAL)
                road.fight(game)
                finish_battle(game)

        # Every result was acknowledged, so none may be lost with the server.
        self.backend.kill()
        self.backend.start()
        records = {name: read_save(folder) for name, folder in folders.items()}
        self.assertEqual({row["objectId"]: (row["Score"], row["SurviveTime"]) for row in self.backend.players()},
                         {record.ID: (record.PvPScore, record.NoEndTrialBestTime) for record in records.values()})

        for folder in folders.values():
            with self.connect(folder) as game:
                road.enter(game, road.ARENA)
                game.tap_on(name="Button_rank")
                for ranking, field in zip(RANKINGS, ("PvPScore", "PvPScore", "NoEndTrialBestTime")):
                    game.tap_on(name=f"Button_{ranking}_rank")
                    listed = ranked(game, records)
                    self.assertCountEqual(listed, records, ranking)
                    self.assertGreaterEqual(*(getattr(records[name], field) for name in listed), ranking)


class GiftCodes(BackendScenario):
    def test_a_code_pays_one_player_once(self):
        code = 'A+5&"b"=%'
        self.backend.add_gift_code(code, coins=5000, diamonds=50, card=f"{SHOOTER},3,4,20")
        write_save(self.folder)
        with self.connect(self.folder) as game:
            before = read_save(self.folder)
            enter_gift_code(game, code)
            button = game.find(name="Button_exchange")
            game.tap(*button.center, settle=0)
            game.tap(*button.center)  # the waiting panel is in the way of a hasty second tap
            game.wait_for(kind="CardView", inside="DrawCardEffectLayer")
            road.dismiss_reveal(game)
            self.assertEqual(game.find(containing="领取", inside="PopDialogLayer").text, "领取：5000金币，50钻石，4星火枪手")
            game.tap_on(name="Button_ok")

            after = read_save(self.folder)
            self.assertEqual((after.Coin - before.Coin, after.Diamond - before.Diamond), (5000, 50))
            self.assertEqual(after.cards, [*before.cards, Card(SHOOTER, 3, level=20, stars=4)])
            self.assertEqual(game.find(name="AtlasLabel_coin_num").text, str(after.Coin))
            self.expect_refusal(game)

        other = self.new_folder()
        write_save(other)
        with self.connect(other) as game:
            enter_gift_code(game, code)
            self.expect_refusal(game)

    def test_a_code_that_pays_only_a_card_names_it(self):
        self.backend.add_gift_code("HERO", card=f"{SHOOTER},3,4,20")
        write_save(self.folder)
        with self.connect(self.folder) as game:
            enter_gift_code(game, "HERO")
            game.tap_on(name="Button_exchange")
            game.wait_for(kind="CardView", inside="DrawCardEffectLayer")
            road.dismiss_reveal(game)
            self.assertEqual(game.find(containing="领取", inside="PopDialogLayer").text, "领取：4星火枪手")

    def test_a_reward_that_the_game_cannot_pay_is_refused_and_its_row_stays(self):
        """Rows written by hand with rewards of another form: each is refused as an unknown code, is not deleted and
        does not spend its batch, so that a sound code of the batch pays after them."""
        card_of_no_kind = 0x01_01_09_09
        forged = ("100,20", "100,junk,0", f"0,0,{card_of_no_kind}")
        for number, reward in enumerate(forged):
            self.backend.add_gift_code(f"FORGED{number}", batch=9, coins=1)
            with closing(sqlite3.connect(self.backend.database)) as database, database:
                database.execute("UPDATE GiftCode SET Type = ? WHERE Code = ?", [reward, f"FORGED{number}"])
        self.backend.add_gift_code("SOUND", batch=9, coins=100)
        write_save(self.folder)
        with self.connect(self.folder) as game:
            for number, reward in enumerate(forged):
                with self.subTest(reward):
                    enter_gift_code(game, f"FORGED{number}")
                    self.expect_refusal(game)
                    game.tap_on(name="Button_close")
            self.assertEqual(len(self.gift_codes()), len(forged) + 1)
            enter_gift_code(game, "SOUND")
            game.tap_on(name="Button_exchange")
            self.assertEqual(game.wait_for(containing="领取", inside="PopDialogLayer").text, "领取：100金币")
        self.assertEqual(text(read_save(self.folder).ExchangedGiftCodeType), "9")

    def test_a_code_pays_whatever_id_a_hand_gave_its_row_if_an_answer_can_carry_it(self):
        """Rows written by hand: an id of 79 Chinese characters, more than a path could hold once, and one with line
        breaks and a dot pay as any other. One that is not UTF-8, which no answer could carry as it is, is an unknown
        code, with nothing spent, and its row stays."""
        ids = {"LONG": "汉" * 79, "LINES": "a\r\nb.c"}
        for code in (*ids, "LATIN"):
            self.backend.add_gift_code(code, coins=100)
        with closing(sqlite3.connect(self.backend.database)) as database, database:
            for code, row in ids.items():
                database.execute("UPDATE GiftCode SET objectId = ? WHERE Code = ?", [row, code])
            database.execute("UPDATE GiftCode SET objectId = CAST(? AS TEXT) WHERE Code = 'LATIN'", [b"caf\xe9"])
        write_save(self.folder)
        with self.connect(self.folder) as game:
            coins = read_save(self.folder).Coin
            for code in ids:
                with self.subTest(code):
                    enter_gift_code(game, code)
                    game.tap_on(name="Button_exchange")
                    self.assertEqual(game.wait_for(containing="领取", inside="PopDialogLayer").text, "领取：100金币")
                    game.tap_on(name="Button_ok")
                    game.tap_on(name="Button_close")
            self.assertEqual(read_save(self.folder).Coin - coins, 200)
            enter_gift_code(game, "LATIN")
            self.expect_refusal(game)
        self.assertEqual(self.gift_codes(), [("LATIN",)])

    def test_a_code_settled_at_a_start_is_told_once_and_the_next_code_tells_only_itself(self):
        """The first code's delete goes unanswered. The next start carries it out, and the town tells what it paid;
        the next code's dialog then tells that code alone, however large the amounts."""
        huge = 2_000_000_000
        cases = ((dict(diamonds=50), "领取：50钻石", dict(diamonds=30), "领取：30钻石"),
                 (dict(card=f"{SHOOTER},3,4,20"), "领取：4星火枪手", dict(diamonds=30), "领取：30钻石"),
                 (dict(diamonds=huge), f"领取：{huge}钻石", dict(diamonds=huge), f"领取：{huge}钻石"))
        for number, (first, told, second, shown) in enumerate(cases):
            folder = self.new_folder()
            write_save(folder)
            self.backend.add_gift_code(f"LATE{number}", batch=20 + number, **first)
            self.backend.add_gift_code(f"NEXT{number}", **second)
            with self.subTest(told):
                with self.connect(folder) as game:
                    before = read_save(folder)
                    enter_gift_code(game, f"LATE{number}")
                    game.tap(*game.find(name="Button_exchange").center, settle=0)
                    game.send("network down")  # the look-up is already on its way
                    expect_toast(game, NETWORK_FAILED)
                self.assertIn("objectId", text(read_save(folder).PendingGiftCode))

                with self.connect(folder) as game:
                    if "card" in first:
                        game.wait_for(kind="CardView", inside="DrawCardEffectLayer")
                        road.dismiss_reveal(game)
                    self.assertEqual(game.wait_for(containing="领取", inside="PopDialogLayer").text, told)
                    game.tap_on(name="Button_ok")
                    enter_gift_code(game, f"NEXT{number}")
                    game.tap_on(name="Button_exchange")
                    self.assertEqual(game.wait_for(containing="领取", inside="PopDialogLayer").text, shown)
                    game.tap_on(name="Button_ok")
                    game.tap_on(name="Button_close")
                    self.assertFalse(game.find(kind="PopDialogLayer"), "told once")

                with self.connect(folder) as game:
                    game.wait(1)
                    self.assertFalse(game.find(kind="PopDialogLayer"), "told once")
                after = read_save(folder)
                gained = first.get("diamonds", 0) + second["diamonds"]
                self.assertEqual(after.Diamond, min(before.Diamond + gained, LARGEST_INT))
                self.assertEqual(len(after.cards) - len(before.cards), int("card" in first))

    def test_a_code_pays_once_in_all_whenever_the_game_ends(self):
        """The first player's game is killed at each frame of an exchange and started again; the second player types
        the same code in between. Whoever the back end's delete chose is paid, once."""
        first, second = self.new_folder(), self.new_folder()
        write_save(first)
        write_save(second)
        for frames in range(4):
            code, batch = f"ONCE{frames}", 100 + frames
            self.backend.add_gift_code(code, batch=batch, diamonds=30)
            with self.subTest(frames=frames):
                game = self.connect(first)
                before = read_save(first).Diamond, read_save(second).Diamond
                enter_gift_code(game, code)
                game.tap(*game.find(name="Button_exchange").center, settle=0)
                game.step(frames)
                game.kill()
                with self.connect(second) as other:
                    enter_gift_code(other, code)
                    other.tap_on(name="Button_exchange")
                    other.wait_until(lambda: other.find(text=INVALID_CODE) or other.find(kind="PopDialogLayer"))
                with self.connect(first) as game:
                    game.wait(1)  # the start settles an exchange whose delete went unanswered
                    shown = game.find(name="AtlasLabel_diamond_num").text
                self.assertEqual(shown, str(read_save(first).Diamond))
                saves = read_save(first), read_save(second)
                self.assertEqual(sum(save.Diamond for save in saves) - sum(before), 30)
                self.assertEqual(sorted(text(save.ExchangedGiftCodeType).count(str(batch)) for save in saves), [0, 1])
                self.assertEqual(text(saves[0].PendingGiftCode), "")
                self.assertEqual(self.gift_codes(), [])

    def test_a_delete_that_went_unanswered_is_settled_by_the_back_end(self):
        """The look-up gets through and the delete does not. The code stays taken by nobody until one delete is
        carried out: another player's, or this one's when it is sent again. The press that sends it again goes on to
        the code typed then, once the back end has answered for the waiting one."""
        for other_first in (True, False):
            first, second = self.new_folder(), self.new_folder()
            write_save(first)
            write_save(second)
            code, next_code = f"LOST{other_first}", f"NEXT{other_first}"
            self.backend.add_gift_code(code, batch=7, diamonds=30)
            self.backend.add_gift_code(next_code, batch=8, coins=700)
            with self.subTest(other_first=other_first), self.connect(first) as game:
                before = read_save(first)
                enter_gift_code(game, code)
                game.tap(*game.find(name="Button_exchange").center, settle=0)
                game.send("network down")  # the look-up is already on its way
                expect_toast(game, NETWORK_FAILED)
                self.assertEqual(read_save(first).Diamond, before.Diamond)
                self.assertIn("objectId", text(read_save(first).PendingGiftCode))
                self.assertIn((code,), self.gift_codes())
                if other_first:
                    with self.connect(second) as other:
                        enter_gift_code(other, code)
                        other.tap_on(name="Button_exchange")
                        other.wait_for(kind="PopDialogLayer")
                    self.assertEqual(read_save(second).Diamond - 500, 30)
                game.tap_on(name="Button_close")
                enter_gift_code(game, next_code)
                game.tap_on(name="Button_exchange")  # the waiting code cannot be settled while the network is down
                expect_toast(game, NETWORK_FAILED)
                self.assertIn("objectId", text(read_save(first).PendingGiftCode))

                game.send("network up")
                game.tap_on(name="Button_exchange")  # once, for both codes
                told = ["领取：700金币"] if other_first else ["领取：30钻石", "领取：700金币"]
                game.wait_until(lambda: len(self.rewards_told(game)) == len(told), what="the rewards to be told")
                self.assertCountEqual(self.rewards_told(game), told)
                self.assertFalse(game.find(text=NETWORK_FAILED) or game.find(text=INVALID_CODE))
                after = read_save(first)
                self.assertEqual((after.Diamond - before.Diamond, after.Coin - before.Coin),
                                 (0 if other_first else 30, 700))
                self.assertEqual(text(after.PendingGiftCode), "")
                self.assertFalse({(code,), (next_code,)} & set(self.gift_codes()))
                for _ in told:
                    game.tap_on(name="Button_ok")
                game.tap_on(name="Button_close")
                enter_gift_code(game, code)
                self.expect_refusal(game)  # the settled code itself is gone

    def test_a_press_again_after_a_lost_answer_tells_the_waiting_code_once(self):
        """The delete is carried out and its answer lost. The next press sends it again, and the back end answers it
        as the first: the code's reward is told alone, or before that of the code typed then if that is another."""
        for typed in ("same", "other"):
            folder, code, other = self.waiting_and_other_code(f"LOST{typed}")
            with self.subTest(typed=typed), self.connect(folder) as game:
                before = read_save(folder)
                enter_gift_code(game, code)
                self.lose_the_deletes_answer(game)
                self.assertNotIn((code,), self.gift_codes())
                if typed == "other":
                    game.tap_on(name="Button_close")
                    enter_gift_code(game, other)
                told = ["领取：30钻石", *(["领取：700金币"] if typed == "other" else [])]
                self.expect_rewards(game, told)
                for _ in told:
                    game.tap_on(name="Button_ok")
                game.wait(1)
                self.assertFalse(game.find(kind="PopDialogLayer") or game.find(text=INVALID_CODE), "nothing after OK")
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, after.Coin - before.Coin),
                                 (30, 700 if typed == "other" else 0))
                self.assertEqual(text(after.PendingGiftCode), "")

    def test_a_press_while_the_starts_settle_is_on_its_way_waits_for_its_answer(self):
        """The start sends the waiting code's delete again, and its answer is slow. A press of another code waits for
        it, and then tells the waiting code's reward and the other's; or 网络连接失败！ once if no answer comes, and the
        next press pays both."""
        for answered in (True, False):
            folder, code, other = self.waiting_and_other_code(f"WAIT{answered}")
            with self.subTest(answered=answered):
                with self.connect(folder) as game:
                    enter_gift_code(game, code)
                    game.tap(*game.find(name="Button_exchange").center, settle=0)
                    game.send("network down")  # the look-up is already on its way
                    expect_toast(game, NETWORK_FAILED)
                before = read_save(folder)
                self.assertIn("objectId", text(before.PendingGiftCode))

                with self.connect(folder, network="hold") as game:
                    enter_gift_code(game, other)
                    game.tap_on(name="Button_exchange")
                    game.wait(2)
                    self.assertTrue(game.find(text=WAITING))
                    self.assertFalse(game.find(text=NETWORK_FAILED) or self.rewards_told(game))
                    if not answered:
                        game.wait_for(text=NETWORK_FAILED, seconds=TIME_OUT)
                        self.assertFalse(game.find(text=WAITING) or self.rewards_told(game))
                        self.assertEqual(read_save(folder).Diamond, before.Diamond)
                    game.send("network up")
                    if not answered:
                        game.wait(2)
                        self.assertFalse(game.find(kind="PopDialogLayer"))
                        game.tap_on(name="Button_exchange")  # the next press
                    self.expect_rewards(game, ["领取：30钻石", "领取：700金币"], press=False)
                    for _ in range(2):
                        game.tap_on(name="Button_ok")
                    game.tap_on(name="Button_close")
                    game.wait(1)
                    self.assertFalse(game.find(kind="PopDialogLayer"), "told once")
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, after.Coin - before.Coin), (30, 700))
                self.assertEqual(text(after.PendingGiftCode), "")

    def test_a_delete_that_the_back_end_could_not_take_keeps_its_code_waiting(self):
        """The back end answers 400 or 408 to a request whose head it could not take, which says nothing of the code,
        nor, to a delete sent again, of whether an earlier one was carried out. The code waits, and the next press
        pays it once."""
        for sent_again, status in ((False, 400), (True, 400), (True, 408)):
            folder = self.new_folder()
            write_save(folder)
            code = f"SLOW{sent_again}{status}"
            self.backend.add_gift_code(code, batch=7, diamonds=30)
            row = self.gift_code_row(code)
            with self.subTest(sent_again=sent_again, status=status), self.connect(folder) as game:
                before = read_save(folder)
                enter_gift_code(game, code)
                if sent_again:
                    self.lose_the_deletes_answer(game)
                with self.backend.silenced() as listener:
                    game.send("tap {} {}".format(*game.find(name="Button_exchange").center))
                    if not sent_again:
                        answer_once(listener, "GET", 200, {"results": [row]})
                        game.step()  # the look-up's answer comes, and the delete is sent
                    answer_once(listener, "DELETE", status, {"code": status, "error": "bad request"})
                    expect_toast(game, NETWORK_FAILED)
                self.assertIn("objectId", text(read_save(folder).PendingGiftCode))
                self.assertEqual(read_save(folder).Diamond, before.Diamond)
                self.expect_rewards(game, ["领取：30钻石"])
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, text(after.ExchangedGiftCodeType)), (30, "7"))
                self.assertEqual(self.gift_codes(), [])

    def test_a_code_settled_while_the_settings_are_open_is_told_there_at_once_and_by_a_press_of_it(self):
        """The code's delete was carried out and its answer lost. At the next start the player types the same code
        while the start's settle is on its way; its answer comes with the settings open, and is told over them at once.
        A press with that code typed then tells the same reward, and never 礼品码无效. A game killed a few frames after
        the answer has paid it once, and tells nothing more."""
        for killed_after in (None, 0, 1, 3):
            folder, code, _ = self.waiting_and_other_code(f"OPEN{killed_after}")
            with self.subTest(killed_after=killed_after):
                with self.connect(folder) as game:
                    before = read_save(folder)
                    enter_gift_code(game, code)
                    self.lose_the_deletes_answer(game)
                self.assertNotIn((code,), self.gift_codes())

                game = self.connect(folder, network="hold")
                enter_gift_code(game, code)
                game.send("network up")
                if killed_after is not None:
                    if killed_after:
                        game.step(killed_after)
                    game.kill()
                    with self.connect(folder) as game:
                        game.wait(1)
                        told = self.rewards_told(game)
                        self.assertLessEqual(len(told), 1, "told once")
                        self.assertFalse(game.find(text=INVALID_CODE))
                else:
                    game.wait_until(lambda: self.rewards_told(game), what="the settled code to be told")
                    self.assertTrue(game.find(containing="领取", inside="SettingLayer"), "told over the settings")
                    self.expect_rewards(game, ["领取：30钻石"], press=False)
                    game.tap_on(name="Button_ok")
                    self.expect_rewards(game, ["领取：30钻石"])
                    game.tap_on(name="Button_ok")
                    game.tap_on(name="Button_close")
                    game.wait(1)
                    self.assertFalse(game.find(kind="PopDialogLayer"), "nothing more once the settings close")
                    game.quit()
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, text(after.ExchangedGiftCodeType)), (30, "7"))
                self.assertEqual(text(after.PendingGiftCode), "")

    def test_a_code_is_not_spent_while_the_save_cannot_keep_it(self):
        """The disk is full when 兑换 is pressed, so the claim cannot be stored: no delete is sent, the code stays on
        the back end, and the player is told that it could not be kept. With room again the code pays once: in the same
        run, after a clean quit (which stores whatever was left to store), or after a kill a few frames after the
        press."""
        endings = ("goes on", "quit", *(f"killed after {frames} frames" for frames in (0, 1, 2, 5)))
        for number, ending in enumerate(endings):
            folder = self.new_folder()
            write_save(folder)
            code = f"FULL{number}"
            self.backend.add_gift_code(code, batch=7, diamonds=30)
            with self.subTest(ending):
                game = self.connect(folder)
                before = read_save(folder)
                enter_gift_code(game, code)
                with full_disk(folder):
                    if ending.startswith("killed"):
                        game.tap(*game.find(name="Button_exchange").center, settle=0)
                        if frames := int(ending.split()[2]):
                            game.step(frames)
                        game.kill()
                    else:
                        game.tap_on(name="Button_exchange", settle=0)
                        expect_toast(game, NOT_KEPT)
                        self.assertFalse(self.rewards_told(game) or game.find(text=NETWORK_FAILED))
                    self.assertIn((code,), self.gift_codes(), "no delete was sent")
                if ending == "quit":
                    game.quit()
                if ending != "goes on":
                    game = self.connect(folder)
                    game.wait(1)
                    self.assertFalse(game.find(kind="PopDialogLayer"), "nothing was claimed")
                    self.assertIn((code,), self.gift_codes(), "no delete was sent at the start")
                    enter_gift_code(game, code)
                self.assertEqual(text(read_save(folder).PendingGiftCode), "")
                self.expect_rewards(game, ["领取：30钻石"])
                game.quit()
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, text(after.ExchangedGiftCodeType)), (30, "7"))
                self.assertEqual(text(after.PendingGiftCode), "")
                self.assertNotIn((code,), self.gift_codes())

    def waiting_and_other_code(self, name):
        """A new player, and two codes: the one of 30 diamonds that is to wait, and one of 700 coins of another
        batch."""
        folder = self.new_folder()
        write_save(folder)
        code, other = f"{name}A", f"{name}B"
        self.backend.add_gift_code(code, batch=7, diamonds=30)
        self.backend.add_gift_code(other, batch=8, coins=700)
        return folder, code, other

    def lose_the_deletes_answer(self, game):
        """Presses 兑换: the back end carries the delete out, and its answer is lost on the way."""
        game.tap(*game.find(name="Button_exchange").center, settle=0)
        game.step()  # the look-up's answer comes, and the delete is sent
        game.send("network hold")
        game.wait(TIME_OUT)
        expect_toast(game, NETWORK_FAILED)
        game.send("network up")
        self.assertIn("objectId", text(read_save(game.data_dir).PendingGiftCode))

    def expect_rewards(self, game, told, press=True):
        """Presses 兑换 if asked to, and expects these rewards to be told, and nothing else."""
        if press:
            game.tap_on(name="Button_exchange")
        game.wait_until(lambda: len(self.rewards_told(game)) == len(told), what="the rewards to be told")
        game.wait(1)  # a toast would come as soon
        self.assertCountEqual(self.rewards_told(game), told)
        self.assertFalse(game.find(text=NETWORK_FAILED) or game.find(text=INVALID_CODE))

    def gift_code_row(self, code):
        with closing(sqlite3.connect(self.backend.database)) as database:
            object_id, batch, reward = database.execute(
                "SELECT objectId, Sequence, Type FROM GiftCode WHERE Code = ?", [code]).fetchone()
        return {"objectId": object_id, "Code": code, "Sequence": batch, "Type": reward}

    @staticmethod
    def rewards_told(game):
        return [node.text for node in game.find_all(containing="领取", inside="PopDialogLayer")]

    def gift_codes(self):
        with closing(sqlite3.connect(self.backend.database)) as database:
            return database.execute("SELECT Code FROM GiftCode").fetchall()

    def expect_refusal(self, game):
        before = digest_on_disk(game.data_dir)
        game.tap_on(name="Button_exchange")
        expect_toast(game, INVALID_CODE)
        self.assertEqual(digest_on_disk(game.data_dir), before)


class BadNetwork(BackendScenario):
    def setUp(self):
        super().setUp()
        write_save(self.folder, Rank=20, PvPChanceNum=ARENA_CHANCES)
        self.game = self.enterContext(self.connect(self.folder))

    def fail_then_work(self, button):
        """Taps the button under each fault of the network, and once more when the network is back."""
        game, before = self.game, digest_on_disk(self.folder)
        for fault in ("down", "error", "garbage"):
            game.send(f"network {fault}")
            game.tap_on(name=button)
            expect_toast(game, NETWORK_FAILED)
            self.assertFalse(game.find(text=WAITING), fault)
            self.assertEqual(digest_on_disk(self.folder), before, fault)
        game.send("network up")
        game.tap_on(name=button)

    def test_the_arena_takes_a_chance_only_for_a_fight(self):
        game = self.game
        road.enter(game, road.ARENA)
        for chances_left in (ARENA_CHANCES - 1, ARENA_CHANCES - 2):  # unregistered, then registered
            self.fail_then_work("Button_fight")
            road.wait_for_scene(game, "PvPLayer")
            self.assertEqual(read_save(self.folder).PvPChanceNum, chances_left)
            game.wait_for(name="Button_fight")
            game.wait(0.5)
            game.send("network down")  # nor does a result that cannot be sent hold the player up
            game.tap_on(name="Button_fight")
            finish_battle(game)
        self.assertEqual([row["objectId"] for row in self.backend.players()], [read_save(self.folder).ID])

    def test_the_rankings_open_once_the_network_is_back(self):
        game = self.game
        road.enter(game, road.ARENA)
        self.fail_then_work("Button_rank")
        for ranking in RANKINGS[1:]:
            self.fail_then_work(f"Button_{ranking}_rank")
            self.assertFalse(game.find(text=NETWORK_FAILED) or game.find(text=WAITING))
        game.back()
        self.assertFalse(game.find(kind="RankingLayer"))

        game.back()
        road.enter(game, road.TRIALS)
        game.tap_on(name=road.ENDLESS_TRIAL)
        self.fail_then_work("Button_trial_rank")
        self.assertTrue(game.find(kind="RankingLayer"))

    def test_a_gift_code_is_not_used_up_by_a_failure(self):
        self.backend.add_gift_code("SPRING", batch=7, diamonds=30)
        before = read_save(self.folder)
        enter_gift_code(self.game, "SPRING")
        self.fail_then_work("Button_exchange")
        self.assertEqual(read_save(self.folder).Diamond, before.Diamond + 30)

    def test_a_held_answer_keeps_the_panel_up_until_it_is_handed_over_or_the_request_times_out(self):
        game, before = self.game, digest_on_disk(self.folder)
        road.enter(game, road.ARENA)
        game.tap_on(name="Button_fight", settle=0)
        game.send("network hold")  # the request is on its way, and its answer may have come
        game.wait(TIME_OUT - 0.5)
        self.assertTrue(game.find(text=WAITING))
        game.wait_for(text=NETWORK_FAILED, seconds=1)
        self.assertFalse(game.find(text=WAITING))
        game.send("network up")  # the answer is lost, as on a network that never gave it
        game.wait(2)
        self.assertFalse(game.find(kind="PvPLayer"))
        self.assertEqual(digest_on_disk(self.folder), before)

        game.send("network hold")
        game.tap_on(name="Button_fight", settle=0)
        game.wait(TIME_OUT / 2)
        self.assertTrue(game.find(text=WAITING))
        game.send("network up")
        road.wait_for_scene(game, "PvPLayer")
        self.assertEqual(read_save(self.folder).PvPChanceNum, ARENA_CHANCES - 1)

    def test_quitting_does_not_wait_for_a_request_that_hangs(self):
        game, before = self.game, digest_on_disk(self.folder)
        enter_gift_code(game, "SPRING")
        with self.backend.silenced() as listener:
            game.send("tap {} {}".format(*game.find(name="Button_exchange").center))
            with listener.accept()[0] as connection:
                self.assertIn(b"GiftCode", connection.recv(4096))
                game.send("quit")
                self.assertEqual(game.process.wait(timeout=25), 0)  # the request itself would give up after 30 s
        self.assertEqual(digest_on_disk(self.folder), before)


class Server(Scenario):
    def test_a_write_past_the_limit_on_file_size_fails_alone_and_the_server_goes_on(self):
        """Under `ulimit -f`, the write that meets the limit is answered 500 and logged with its cause. The server goes
        on with reads, and with the writes that the database has room for; after a restart without the limit, each
        write that was acknowledged is there, and no other."""
        limit = 256 * 1024  # the log reaches it after a dozen writes, and the database after some hundreds
        database = self.folder / "league.db"
        # Python ignores SIGXFSZ, and gives the server the default back before it starts.
        server = subprocess.Popen(
            [PROGRAM, "serve", "--db", database, "--listen", "127.0.0.1:0"], stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, text=True, env=os.environ | SECRETS, restore_signals=True,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY)))
        self.enterContext(server)
        self.addCleanup(server.kill)
        url = server.stdout.readline().removeprefix("listening on ").strip()

        acknowledged, statuses = [], []
        for number in range(60):
            name = f"{number:02}" + "n" * 1000
            status, _ = ask(url, "POST", "Player", {"Name": name})
            statuses.append(status)
            if status == 201:
                acknowledged.append(name)
            elif status == 500 and statuses.count(500) == 1:
                self.assertTrue(select.select([server.stderr], [], [], TIME_OUT)[0], "a line in the log")
                self.assertEqual(server.stderr.readline(),
                                 "the back end's database failed: disk I/O error: File too large\n")
                status, answer = ask(url, "GET", "Player?count=1&limit=0")
                self.assertEqual((status, answer["count"]), (200, len(acknowledged)))
        self.assertIn(500, statuses)
        self.assertEqual(statuses[statuses.index(500) + 1], 201, "the next write fits")
        self.assertIsNone(server.poll())

        server.terminate()
        self.assertEqual(server.wait(timeout=60), 0)
        backend = Backend(database)
        backend.start()
        self.addCleanup(backend.kill)
        self.assertCountEqual([row["Name"] for row in backend.players()], acknowledged)

    def test_it_does_not_start_without_both_secrets(self):
        bare = {name: value for name, value in os.environ.items() if name not in SECRETS}
        command = [PROGRAM, "serve", "--db", self.folder / "league.db", "--listen", "127.0.0.1:0"]
        for secrets in ({}, *({name: value} for name, value in SECRETS.items()), SECRETS | {"VEXMOOR_CLOUD_KEY": ""}):
            with self.subTest(secrets):
                run = subprocess.run(command, env=bare | secrets, capture_output=True, text=True, timeout=60)
                self.assertEqual((run.returncode, run.stdout), (1, ""))
                self.assertIn("VEXMOOR_CLOUD_KEY", run.stderr)


class OwnBackEnd(Scenario):
    def test_one_that_cannot_start_leaves_the_game_to_play_offline(self):
        write_save(self.folder, Rank=20, PvPChanceNum=ARENA_CHANCES)
        (self.folder / "cloud.db").mkdir()  # no database can be opened there
        with Game(self.folder) as game:
            road.to_hub(game)
            road.enter(game, road.ARENA)
            before = digest_on_disk(self.folder)
            game.tap_on(name="Button_fight")
            expect_toast(game, NETWORK_FAILED)
            self.assertEqual(digest_on_disk(self.folder), before)


class SignIn(Scenario):
    """Against the game's own server, which is the one that follows the driver's clock from day to day."""

    # (coins, diamonds, the stars of new cards)
    REWARDS = ((888, 0, []), (0, 68, []), (1888, 0, []), (0, 88, []), (2888, 0, []), (0, 108, []), (0, 0, [4]),
               (0, 128, []), (3888, 0, []), (0, 148, []), (4888, 0, []), (0, 168, []), (6888, 0, []), (0, 188, []),
               (0, 0, [5]))

    def test_sixteen_days_pay_the_calendar_and_start_it_again(self):
        write_save(self.folder)
        for elapsed in range(16):
            day = elapsed % len(self.REWARDS) + 1
            before = read_save(self.folder)
            with Game(self.folder, time=START_TIME + elapsed * DAY) as game:
                road.start(game)
                self.assertEqual(signed_days(game), day - 1)
                if day % 3:  # on the other days, closing alone must pay
                    self.claim(game, day)
                game.tap_on(name="Button_close")
                self.assertFalse(game.find(kind="SignInLayer") or game.find(kind="DrawCardEffectLayer"))

            after = read_save(self.folder)
            stars = [card.stars for card in after.cards[len(before.cards):]]
            self.assertEqual((after.Coin - before.Coin, after.Diamond - before.Diamond, stars), self.REWARDS[day - 1],
                             f"day {day}")

        with Game(self.folder, time=START_TIME + 15 * DAY + 3600) as game:
            road.start(game)
            self.assertFalse(game.find(kind="SignInLayer"))

    def test_a_day_left_unclaimed_when_the_game_ends_is_paid_once_at_the_next_start(self):
        # (how the game ends while the sign-in of day 2 is open, seconds until the next start)
        cases = ("quit", Game.quit, HOUR), ("killed", kill_in_background, HOUR), ("killed", kill_in_background, DAY)
        for ending, end, away in cases:
            with self.subTest(ending, away=away):
                folder = self.new_folder()
                write_save(folder)
                with Game(folder) as game:
                    road.to_hub(game)  # closing the sign-in pays day 1
                game = Game(folder, time=START_TIME + DAY)
                self.addCleanup(game.kill)
                road.start(game)
                self.assertTrue(game.find(kind="SignInLayer"))
                before = read_save(folder)
                self.assertEqual(before.LoginCounter, 2, "the daily reset has saved the new day")
                end(game)

                for later, opens in ((away, True), (away + HOUR, False)):
                    with Game(folder, time=START_TIME + DAY + later) as game:
                        road.start(game)
                        self.assertEqual(bool(game.find(kind="SignInLayer")), opens, "whether the sign-in opens")
                        if opens:
                            self.assertEqual(signed_days(game), 1, "day 2 is still the one to claim")
                            game.tap_on(name="Button_close")
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, after.LoginCounter, after.SignInOwed), (68, 2, False))

    def test_a_login_answered_while_the_owed_day_is_open_does_not_open_it_again_once_claimed(self):
        write_save(self.folder)
        with Game(self.folder) as game:
            road.to_hub(game)  # closing the sign-in pays day 1
        with Game(self.folder, time=START_TIME + DAY) as game:
            road.start(game)  # day 2 is owed from now on
        before = read_save(self.folder)

        with Game(self.folder, time=START_TIME + 2 * DAY, network="hold") as game:
            road.start(game)
            self.assertEqual(signed_days(game), 1, "day 2 is still the one to claim")
            self.assertEqual(read_save(self.folder).LoginTime, before.LoginTime, "the login is not answered yet")
            game.send("network up")
            game.wait(0.5)
            self.claim(game, 2)
            game.tap_on(name="Button_close")
            self.assertGreater(read_save(self.folder).LoginTime, before.LoginTime, "the login was answered")

            # A battle left from its pause menu makes the town anew.
            road.to_team_selection(game)
            road.fight(game)
            game.wait(4.5)
            game.back(settle=0.1)
            game.tap_on(name="ButtonQuit")
            road.wait_for_scene(game, "MainMenuScene")
            game.wait(0.5)
            self.assertFalse(game.find(kind="SignInLayer"))
        after = read_save(self.folder)
        self.assertEqual((after.Diamond - before.Diamond, after.LoginCounter, after.SignInOwed), (68, 2, False))

    def test_an_owed_day_pays_the_same_whenever_the_login_is_answered(self):
        def answer(game):
            game.send("network up")
            game.wait(0.5)

        def close(game):
            game.tap_on(name="Button_close")

        def claim(game):
            self.claim(game, 2)

        def battle(game):
            road.to_team_selection(game)
            road.fight(game)
            answer(game)
            game.wait(4.5)
            game.back(settle=0.1)
            game.tap_on(name="ButtonQuit")
            road.wait_for_scene(game, "MainMenuScene")
            game.wait(0.5)
            self.assertFalse(game.find(kind="SignInLayer"), "the town after the battle")

        # What the start two days after day 2 began does, its login held, up to its end.
        cases = {"before the claim": (answer, close), "after the claim, the sign-in still open": (claim, answer, close),
                 "after closing it": (close, answer), "in a battle": (close, battle),
                 "never, and a later start answers its own": (close,)}
        for when, moves in cases.items():
            with self.subTest(answered=when):
                folder = self.new_folder()
                write_save(folder)
                with Game(folder) as game:
                    road.to_hub(game)  # closing the sign-in pays day 1
                with Game(folder, time=START_TIME + DAY) as game:
                    road.start(game)  # day 2 is owed from now on
                before = read_save(folder)

                with Game(folder, time=START_TIME + 3 * DAY, network="hold") as game:
                    road.start(game)
                    self.assertEqual(signed_days(game), 1, "day 2 is still the one to claim")
                    for move in moves:
                        move(game)
                with Game(folder, time=START_TIME + 3 * DAY + HOUR) as game:
                    road.start(game)
                    self.assertFalse(game.find(kind="SignInLayer"), "a later start that day")
                after = read_save(folder)
                self.assertEqual((after.Diamond - before.Diamond, after.LoginCounter, after.SignInOwed), (68, 2, False))

                with Game(folder, time=START_TIME + 4 * DAY) as game:
                    road.start(game)
                    self.assertEqual(signed_days(game), 2, "the next day opens day 3")
                    close(game)
                self.assertEqual((read_save(folder).Coin - after.Coin, read_save(folder).LoginCounter), (1888, 3))

    def claim(self, game, day):
        coins, diamonds, cards = self.REWARDS[day - 1]
        game.tap_on(name=f"Button_day_{day + 1}")
        expect_toast(game, f"登录{day + 1}天，可领取此奖励")
        game.tap_on(name=f"Button_day_{day}")
        if cards:
            game.wait_for(kind="CardView", inside="DrawCardEffectLayer")
            road.dismiss_reveal(game)
        else:
            game.wait_for(containing=f"{coins}金币" if coins else f"{diamonds}钻石")
            game.tap_on(name="Button_ok")
        game.tap_on(name=f"Button_day_{day}")  # pays nothing more


class LostRows(Scenario):
    """The embedded back end's database lost apart from the save, or a save that comes from another back end."""

    def signed_days(self, time):
        """Starts the game at that time, counts the days that the sign-in that it opens shows as signed, and closes it,
        which pays the day's reward and saves."""
        with Game(self.folder, time=time) as game:
            road.start(game)
            self.assertTrue(game.find(kind="SignInLayer"), "the sign-in opens")
            signed = signed_days(game)
            game.tap_on(name="Button_close")
            return signed

    def test_a_lost_database_keeps_the_sign_in_going(self):
        write_save(self.folder)
        self.assertEqual(self.signed_days(START_TIME), 0)
        (self.folder / "cloud.db").unlink()
        self.assertEqual(self.signed_days(START_TIME + DAY), 1)
        self.assertEqual(read_save(self.folder).LoginCounter, 2)

    def test_rows_that_the_back_end_never_saw_give_way_to_new_ones(self):
        write_save(self.folder, Rank=20, PvPChanceNum=ARENA_CHANCES, ID="unknown", LoginID="unknown",
                   LoginCounter=3, LoginTime=START_TIME - DAY, PvPScore=40, NoEndTrialBestTime=75)
        self.assertEqual(self.signed_days(START_TIME), 3)
        with Game(self.folder, time=START_TIME + 60) as game:
            road.to_hub(game)
            road.enter(game, road.ARENA)
            fight_in_arena(game)  # its result finds no row to go to, and the row is forgotten
            self.assertEqual(read_save(self.folder).ID, "")
            fight_in_arena(game)
        save = read_save(self.folder)
        with closing(sqlite3.connect(self.folder / "cloud.db")) as database:
            rows = database.execute("SELECT objectId, Score, SurviveTime FROM Player").fetchall()
        self.assertEqual(rows, [(save.ID, save.PvPScore, 75)])
        self.assertGreater(save.PvPScore, 40 + 5)


if __name__ == "__main__":
    unittest.main()
