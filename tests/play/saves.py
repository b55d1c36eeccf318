"""Writes and reads saves, so that a scenario can start anywhere in the game and check what reached the disk."""
import base64
import hashlib
import json
import shutil
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from types import SimpleNamespace

from driver import START_TIME

DIGEST_TEXT = "vexmoor-record1"
RECORD, DIGEST, STAMINA, STAMINA_TIME = "_0", "_1", "_2", "_3"
KEYS = dict(
    Version=7, PvPScore=8, PvPRank=9, Name=10, ID=11, Icon=12, Rank=13, GearScore=14, Diamond=15, Coin=16,
    CurrentLvExp=17, FortLevel=18, MineLevel=19, CardSlot=20, PvPChanceNum=21, CoinDrawTime=22, DiamondDrawTime=23,
    Mission=24, Research=25, NormalStar=26, HardStar=27, CardInBox=28, Chapter=29, ClearChance=30, PvPRcvStartTime=31,
    LastRefreshDay=32, TrialFootmanChance=33, TrialRiderChance=34, TrialShooterChance=35, TrialNoEndChance=36,
    SpecialDrawType=37, SameUnitCamp=38, PvPTotalWinTimes=39, PvPTotalLoseTimes=40, PvPWeeklyScore=41,
    NoEndTrialBestTime=42, LoginCounter=43, LoginID=44, LoginTime=45, PvPSpeed=46, TutorialStep=48, AutoFight=49,
    FirstCardIndex=50, PrimeMission=51, FirstTimeLost=52, AutoFightTip=56, ShowPvPTip=57, ShowTrialTip=58,
    DrawCardTip=61, ExchangedGiftCodeType=66, IsMusicOn=67, IsSoundOn=68, ShowHardStageTip=69, HasChangedName=70,
    LastRefreshDate=73, SignInOwed=74, PendingGiftCode=75, SignInClaimTime=78)
FOOT, SHOOTER, RIDER, CHARIOT = range(4)
MAX_STARS = ((3, 4, 4, 5, 4, 5, 3), (4, 3, 4, 5, 4, 5), (3, 5, 4, 4, 4, 5), (5, 3, 5, 4, 4, 4))  # by camp and kind
KINDS = [(camp, kind) for camp, kinds in enumerate(MAX_STARS) for kind in range(len(kinds))]
LEVEL_CAPS = {1: 30, 2: 50, 3: 70, 4: 100, 5: 220}  # by stars
STAGES_IN_CHAPTER = 15
# A card's fields in its saved number, from the lowest bits up.
CARD_BITS = dict(story_slot=3, arena_slot=3, position=3, camp=4, kind=4, stars=4, level=9, exp=16)


@dataclass
class Card:
    camp: int
    kind: int
    level: int = 10
    stars: int = 1
    story_slot: int = 0
    arena_slot: int = 0
    position: int = 0
    exp: int = 0

    def packed(self):
        value = 0
        for field, width in reversed(CARD_BITS.items()):
            value = value << width | getattr(self, field)
        return str(value)

    @classmethod
    def unpacked(cls, text):
        value, fields = int(text), {}
        for field, width in CARD_BITS.items():
            value, fields[field] = divmod(value, 1 << width)
        return cls(**fields)


def team(*kinds, level=30, stars=3):
    """Cards of the given (camp, kind) pairs, in this order in both teams."""
    return [Card(camp, kind, level, stars, slot, slot) for slot, (camp, kind) in enumerate(kinds, 1)]


def champions(level=220):
    """A full team of five-star cards."""
    return team((FOOT, 5), (SHOOTER, 3), (RIDER, 1), (SHOOTER, 5), (RIDER, 5), (CHARIOT, 2), level=level, stars=5)


def pack_stars(values):
    pairs = zip(values[::2], [*values[1::2], 0])
    return base64.b64encode(bytes(first | second << 2 for first, second in pairs)).decode()


def unpack_stars(text):
    values = [value for byte in base64.b64decode(text or "") for value in (byte & 3, byte >> 2 & 3)]
    return values[:-1] if values and values[-1] == 0 else values


def write_save(folder, cards=None, stage=1, hard_stage=1, stamina=120, **fields):
    """A player past the tutorial and all one-time tips, with three stars on every stage before the two frontiers.

    `fields` are the record's own, such as Coin=500 or Rank=20. The first start logs in, so the hub opens with the
    sign-in screen.
    """
    frontiers = [part + 1 for number in (stage, hard_stage) for part in divmod(number - 1, STAGES_IN_CHAPTER)]
    if cards is None:
        cards = team((FOOT, 0), (SHOOTER, 0), (RIDER, 0))
    record = dict(
        Version="1.0", Name="勇敢的骑士", Rank=10, Diamond=500, Coin=20000, FortLevel=1, MineLevel=1, CardSlot=6,
        PvPChanceNum=5, TutorialStep=19, DiamondDrawTime=START_TIME, LastRefreshDay=15, FirstTimeLost=False,
        AutoFightTip=True, ShowPvPTip=True, ShowTrialTip=True, DrawCardTip=True, ShowHardStageTip=True, IsMusicOn=True,
        IsSoundOn=True, HasChangedName=True, CardInBox=[card.packed() for card in cards],
        NormalStar=pack_stars([3] * (stage - 1)), HardStar=pack_stars([3] * (hard_stage - 1)),
        Chapter=str(int.from_bytes(bytes(frontiers), "little"))) | fields
    text = json.dumps({f"_{KEYS[name]}": value for name, value in record.items()}, separators=(",", ":"))
    settings = {RECORD: text, DIGEST: digest(text), STAMINA: stamina, STAMINA_TIME: START_TIME}
    Path(folder).mkdir(parents=True, exist_ok=True)
    (Path(folder) / "settings.json").write_text(json.dumps(settings))


def digest(text):
    return hashlib.md5((text + DIGEST_TEXT).encode()).hexdigest()


def digest_on_disk(folder):
    return json.loads((Path(folder) / "settings.json").read_text())[DIGEST]


@contextmanager
def full_disk(folder):
    """For the length of the block no save reaches the disk in the folder, as when the disk is full: the file that a
    save is written to before it takes the place of settings.json cannot be made. What is stored stays as it was."""
    staging = Path(folder) / "settings.json.new"
    staging.mkdir()
    (staging / "in the way").touch()
    try:
        yield
    finally:
        shutil.rmtree(staging)


def read_save(folder):
    """The record's fields by name (None where absent), with `cards`, `stage`, `hard_stage`, `stars` and `stamina`."""
    settings = json.loads((Path(folder) / "settings.json").read_text())
    assert settings[DIGEST] == digest(settings[RECORD]), "the record does not match its digest"
    record = json.loads(settings[RECORD])
    save = SimpleNamespace(**{name: record.get(f"_{number}") for name, number in KEYS.items()})
    chapter, mission, hard_chapter, hard_mission = int(save.Chapter).to_bytes(4, "little")
    save.stage = (chapter - 1) * STAGES_IN_CHAPTER + mission
    save.hard_stage = (hard_chapter - 1) * STAGES_IN_CHAPTER + hard_mission
    save.cards = [Card.unpacked(text) for text in save.CardInBox or []]
    save.stars, save.hard_stars = unpack_stars(save.NormalStar), unpack_stars(save.HardStar)
    save.stamina = settings.get(STAMINA)
    return save
