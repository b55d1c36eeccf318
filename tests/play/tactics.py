"""Fights a story or trial battle by touches, knowing only what a player sees: the radar, the cards and the faces."""
from dataclasses import dataclass, field

FIELD_BOTTOM, FIELD_HEIGHT = 120, 360
TRIAL_LANE_HEIGHT = 108
# The heights of the lanes' rows on the radar, from its middle, by the radar's picture.
RADAR_ROWS = {"radar_bg.png": (-20, -5, 9, 24, 40), "radar_bg_for_trial.png": (-14, 8, 35)}
SECTION_WIDTH = 259  # of the lane tip, whose three sections send one, two and three units
BOSS_WEIGHT = 3
COVERS = ("cd.png", "card_cant_use_tip.png")
LONGEST_BATTLE = 1800  # seconds


@dataclass
class Lane:
    y: float
    own: int = 0
    enemies: list = field(default_factory=list)  # how far each is from the middle of the radar; a boss counts thrice

    @property
    def threatened(self):
        return len(self.enemies) > self.own


class BattleCard:
    def __init__(self, view):
        parts = list(view.descendants())
        self.center = view.center
        self.head = next(part.frame for part in parts if (part.frame or "").startswith("card_head_"))
        self.cost = int(next(part.text for part in parts if part.frame == "Game/card_mine_cost_atlas.png"))
        self.cooling = any(part.frame == COVERS[0] for part in parts)
        self.ready = not any(part.frame in COVERS for part in parts)


class Sight:
    """One look at the battle."""

    def __init__(self, game):
        nodes = game.tree()
        self.over = any(node.kind == "GameCompleteLayer" for node in nodes)
        radar = next((node for node in nodes if node.frame in RADAR_ROWS), None)
        mine = next((node for node in nodes if node.name == "AtlasLabel_mine_num"), None)
        self.cards, self.lanes, self.boss = [], [], False
        if self.over or not radar or not mine:
            return
        self.mine = int(mine.text)
        self.cards = [BattleCard(node) for node in nodes if node.matches(kind="CardView", inside="MainGameDashBoard")]
        rows = [radar.center[1] + row for row in RADAR_ROWS[radar.frame]]
        height = TRIAL_LANE_HEIGHT if len(rows) == 3 else FIELD_HEIGHT / len(rows)
        self.lanes = [Lane(FIELD_BOTTOM + (index + 0.5) * height) for index in range(len(rows))]
        for icon in (node for node in nodes if node.parent and node.parent.kind == "UnitRadarIcon"):
            x, y = icon.center
            lane = self.lanes[min(range(len(rows)), key=lambda index: abs(rows[index] - y))]
            if icon.frame == "radar_my_unit.png":
                lane.own += 1
            else:
                boss = icon.frame == "boss_icon.png"
                lane.enemies += [x - radar.center[0]] * (BOSS_WEIGHT if boss else 1)
                self.boss |= boss


def advantage(game, card, lane):
    """Holds a card over a lane and puts it back: the enemies that it beats cry, and those that beat it laugh."""
    game.drag(card.center, (game.width / 2, lane.y), frames=1, release=False)
    faces = [node.frame for node in game.tree()]
    for command in ("move", "move", "up"):  # the second move leaves the release no momentum to scroll the field by
        game.send("{} {:.1f} {:.1f}".format(command, *card.center))
    return faces.count("unit_cry.png") - faces.count("unit_laugh.png")


def send(game, card, lane, count):
    game.drag(card.center, (game.width / 2 + (count - 2) * SECTION_WIDTH, lane.y), frames=2)
    game.step()


def counter_and_push(game, sight):
    """Meets the nearest threat with the card that counters it; with no threat, saves up for a push down one lane."""
    ready = [card for card in sight.cards if card.ready]
    threats = [lane for lane in sight.lanes if lane.threatened]
    # Waiting until every card can be paid for keeps the cheapest from being the only one ever sent.
    if not ready or sight.mine < max(card.cost for card in sight.cards):
        return
    if threats:
        lane = min(threats, key=lambda lane: min(lane.enemies))
        send(game, max(ready, key=lambda card: advantage(game, card, lane)), lane, 1)
    elif sight.mine >= 2 * ready[0].cost:
        send(game, ready[0], max(sight.lanes, key=lambda lane: lane.own), min(3, sight.mine // ready[0].cost))


def play(game, turn=counter_and_push, pause=0.5):
    """Calls `turn(game, sight)` every `pause` seconds until the result screen is up and has shown everything."""
    for _ in range(round(LONGEST_BATTLE / pause)):
        sight = Sight(game)
        if sight.over:
            return game.wait(4)
        if sight.cards:
            turn(game, sight)
        game.wait(pause)
    raise AssertionError(f"the battle did not end; on screen:\n{game.dump()}")


def has_won(game):
    """On the result screen."""
    return not game.find(name="Image_title_lose")
