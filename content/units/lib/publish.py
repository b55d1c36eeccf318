"""Turns a figure into its armature and its head picture, and holds it to the rules of the roster."""
from dataclasses import replace

from pen import WHITE, box, clip, fade, glow, mix, put, rays
from pipeline.armature import Armature, Pose
from pipeline.assets import RESIDENT
from pipeline.picture import Picture
from units.lib.effects import Flight
from units.lib.motion import Take
from units.lib.rig import SHADOW, Stance
from units.lib.roster import KINDS

HEAD_SIZE, HEAD_CORNER = (108, 108), 6
MOVEMENTS = ('idle', 'walk', 'normal_attack', 'skill_attack', 'celebrate', 'die', 'be_attacked')
ATTACKS = {'normal_attack': 0, 'skill_attack': 1}
DAMAGE_EVENTS = ('normalATKDamage', 'skillATKDamage')
TRACER_SECONDS = .06
# How far a shot may appear from the muzzle: well along its line of flight, but hardly above or below it.
MUZZLE_TOLERANCE = (62, 22)
EFFECT_STEPS = 8


def publish(assets, name, figure):
    kind = KINDS[name]
    assets.armature(f'UnitArmature/{kind.camp}/{name}/{kind.file}.ExportJson', armature(kind, figure))
    assets.atlas(RESIDENT).frame(f'card_head_{kind.head}.png', head_picture(figure))


def head_picture(figure):
    portrait, (width, height) = figure.portrait, HEAD_SIZE
    art, (x, y), zoom = portrait.art, portrait.focus, width / portrait.span
    if not art:
        stance = Stance(figure.rig, figure.rig.rest | portrait.pose)
        art, (x, y) = stance.draw(without=(SHADOW,)), stance.point(portrait.bone, portrait.focus)
        zoom /= stance.size(portrait.bone)
    base, shade, light = portrait.backdrop
    frame = box(-width / 2, -height / 2, width, height, HEAD_CORNER)
    backdrop = fade(frame, mix(base, light, .3), shade) + rays(width, light, .3) + glow(0, -6, width * .56, WHITE, .5)
    bust = put(art, -x * zoom, -y * zoom, scale=zoom)
    return Picture.centred(clip(frame, backdrop, bust), width, height)


def armature(kind, figure):
    assert set(figure.moves) == set(MOVEMENTS), f'{kind.file} must have exactly the movements {MOVEMENTS}'
    rig, (width, height) = figure.rig, figure.size
    result = Armature(kind.file, bounds=(-width / 2, -height, width, height))
    names = {name: kind.shadow_bone if name == SHADOW else name for name in rig.parts}
    rest = Stance(rig, rig.rest)
    for z, (name, part) in enumerate(rig.parts.items()):
        turn, x, y, scale_x, scale_y, _ = rest.local[name]
        result.bone(names[name], part.parent, (x, y), list(part.looks.values()), z=2 * z, turn=turn,
                    scale=(scale_x, scale_y), display=part.display(rig.rest))
    for name in MOVEMENTS:
        take, events = stage(kind, figure, name)
        movement = result.movement(name, take.seconds, take.loops)
        for bone in rig.parts:
            for t, pose in zip(take.times, departures(take, bone, rest)):
                movement.key(t * take.seconds, {names[bone]: pose}, 'linear')
        add_effects(result, movement, take)
        for t, event in events:
            movement.event(t * take.seconds, event)
    return result


def stage(kind, figure, name):
    """A movement at its proper length, and its (time, name) events."""
    move, attack = figure.moves[name], ATTACKS.get(name)
    if attack is None:
        assert not move.blows, f'{kind.file} deals damage in "{name}"'
        return Take(figure.rig, move, move.seconds, loops=name != 'die', cyclic=name in ('idle', 'walk')), []
    what, seconds, blows = f'the {name} of {kind.file}', kind.seconds[attack], move.blows
    assert move.seconds is None, f'the roster sets the duration of {what}'
    assert len(blows) == kind.blows[attack], f'{what} must strike {kind.blows[attack]} times'
    assert (move.aim is not None) == (kind.aims and name == 'skill_attack'), f'{what} aims against the rules'
    launch = kind.launch_point(attack, figure.size)
    if launch and figure.tracers:
        flights = [Flight(figure.tracers[attack], *figure.muzzle, blow, TRACER_SECONDS, launch) for blow in blows]
        move = replace(move, effects=[*move.effects, *flights])
        blows = [blow + TRACER_SECONDS / seconds for blow in blows]
    take = Take(figure.rig, move, seconds, loops=True, cyclic=False)
    for blow in move.blows if launch else ():
        across, down = (a - b for a, b in zip(take.stance_at(blow).point(*figure.muzzle), launch))
        in_line = across <= 0 if figure.tracers else abs(across) <= MUZZLE_TOLERANCE[0]
        assert in_line and abs(down) <= MUZZLE_TOLERANCE[1], \
            f'the muzzle in {what} is ({across:.0f}, {down:.0f}) from where the shot appears'
    events = [(move.aim, 'startAimEnemy')] * (move.aim is not None) + [(t, DAMAGE_EVENTS[attack]) for t in blows]
    assert events == sorted(events) and 0 < events[0][0] and events[-1][0] < 1, f'{what} has events out of order'
    return take, events


def departures(take, bone, rest):
    """A bone's pose at each time of the take, as the departure from rest that the armature builder wants."""
    part, (rest_turn, rest_x, rest_y, rest_sx, rest_sy, _) = take.rig.parts[bone], rest.local[bone]
    solved, previous = bone in rest.solved, rest_turn
    for stance in take.stances:
        turn, x, y, sx, sy, alpha = stance.local[bone]
        if solved:  # a bearing jumps by a whole turn as it passes straight up
            turn = previous = previous + (turn - previous + 180) % 360 - 180
        yield Pose(turn - rest_turn, x - rest_x, y - rest_y, sx / rest_sx, sy / rest_sy, alpha,
                   part.display(stance.pose))


def add_effects(result, movement, take):
    """Plays each effect on the first spare bone, adding bones only when more effects overlap than ever before."""
    busy_until = {}
    for effect in sorted(take.move.effects, key=lambda effect: effect.start):
        start = effect.start * take.seconds
        end = min(start + effect.seconds, take.seconds - .002)
        stem = 'glow' if effect.behind else 'flash'
        name = next(name for name in (f'{stem}{i}' for i in range(len(take.move.effects)))
                    if busy_until.get(name, -1) < start - .004)
        if name not in result.bones:
            result.bone(name, z=1 if effect.behind else 2 * len(take.rig.parts))
        busy_until[name], displays, art = end, result.bones[name].displays, effect.drawing(take)
        if art not in displays:
            displays.append(art)
        for step in range(EFFECT_STEPS + 1):
            age = step / EFFECT_STEPS
            pose = Pose(*effect.place(take, age), display=displays.index(art) if age < 1 else -1)
            movement.key(start + (end - start) * age, {name: pose}, 'linear' if step else 'step')
