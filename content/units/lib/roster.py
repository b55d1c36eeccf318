"""What the game expects of each kind's armature. These numbers are rules of play: keep them equal to the game's."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Kind:
    camp: str
    file: str
    head: str
    scale: float  # at which a battle shows it
    seconds: tuple  # of the normal attack and of the skill
    launch: tuple = (None, None)  # where their shots appear: points ahead of and above the middle of the unit's front
    blows: tuple = (1, 1)
    aims: bool = False  # whether the skill first marks its target
    shadow: str = None  # the shadow bone's stem, where it is not the file's

    @property
    def shadow_bone(self):
        return f'{self.shadow or self.file}_yinying'

    def launch_point(self, attack, size):
        """Where the battle puts a shot, in the drawing's coordinates; None for a blow at close quarters."""
        offset = self.launch[attack]
        return offset and (size[0] / 2 + offset[0] / self.scale, -size[1] / 2 - offset[1] / self.scale)


KINDS = {
    'SwordMan': Kind('Foot', 'jianshi', 'footmen_swordman', .45, (.8125, 1)),
    'TwoHanded': Kind('Foot', 'shuangshoujianshi', 'footmen_two_hand', .45, (.786, 1.143)),
    'PikeMan': Kind('Foot', 'changqiangbing', 'footmen_pikeman', .43, (.625, 1.714), blows=(1, 3)),
    'Monk': Kind('Foot', 'senglv', 'footmen_monk', .45, (1, 2.6), ((35, -8), None)),
    'Samurai': Kind('Foot', 'ribenwushi', 'footmen_saumrai', .45, (1, 1.615), blows=(1, 3)),
    'Berserk': Kind('Foot', 'weijingkuangzhanshi', 'footmen_berserk', .43, (.857, 1)),
    'Militia': Kind('Foot', 'minbing', 'footmen_militia', .45, (.62, 1)),
    'CrossBowMan': Kind('Shooter', 'nubing', 'shooter_crossbowman', .5, (.69, .923), ((3, -7), (10, -2))),
    'Skirmisher': Kind('Shooter', 'zhimaobing', 'shooter_skirmisher', .5, (1, 1.154), ((0, 10), (0, 20))),
    'Archer': Kind('Shooter', 'gongjianshou', 'shooter_archer', .5, (1.3, 1.36), ((0, -6), (10, 2))),
    'Musketeer': Kind('Shooter', 'xibanyahuoqiangshou', 'shooter_musketeer', .5, (.857, 1.214), ((6, -1), (6, 15)),
                      aims=True),
    'Grenadier': Kind('Shooter', 'zhidanbing', 'shooter_grenadier', .5, (1, 1.17), ((-10, 0), (-20, 30))),
    'Zhuge': Kind('Shooter', 'zhugenu', 'shooter_zhuge', .5, (1.417, 2.06), ((12, -20), (10, -9)), (3, 6)),
    'Cavalry': Kind('Rider', 'qingqibing', 'rider_cavalay', .5, (.857, 1.545)),
    'Knight': Kind('Rider', 'zhongjiaqibing', 'rider_knight', .44, (1, 1.57)),
    'CavalryArcher': Kind('Rider', 'qibingsheshou', 'rider_cavalry_archer', .5, (1.154, 1.31), ((6, -2), (6, 10)),
                          shadow='qingqibing'),
    'CavalryMusketeer': Kind('Rider', 'qingqihuoqiangshou', 'rider_cavalry_musketeer', .48, (1, 1.58),
                             ((15, 15), (15, 25)), (1, 3), shadow='qingqihuoqiangbing'),
    'Camel': Kind('Rider', 'bosiluotuobing', 'rider_camel', .46, (1.154, 2.6), (None, (10, -10))),
    'WarElephant': Kind('Rider', 'zhanxiang', 'rider_elephant', .39, (1, 1.385)),
    'WarChariot': Kind('Chariot', 'lunzibing', 'chariot_war_chariot', .48, (1.31, 1.46), ((-10, -4), (-5, 6))),
    'Scorpion': Kind('Chariot', 'nuche', 'chariot_scorpion', .5, (1, 1.286), ((6, 6), (10, 20))),
    'Cannon': Kind('Chariot', 'xiaopao', 'chariot_ cannon', .5, (.69, 1), ((-30, 18), (-25, 45))),
    'Mangonel': Kind('Chariot', 'toushiche', 'chariot_manonel', .55, (1, 1.33), ((-15, 45), (-15, 50))),
    'SiegeRam': Kind('Chariot', 'gongchengchui', 'chariot_siege_ram', .48, (1.1, 1.1)),
    'KoreaChariot': Kind('Chariot', 'gaolizhanche', 'chariot_korea_chariot', .45, (.93, 1), ((-75, 10), (-75, 20)))}
