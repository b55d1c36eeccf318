#include "game/data/Player.h"

namespace vexmoor {

// A name's position is its key in every save, so none may ever move. Empty names are reserved. "PvPRecoverTime" was
// stored as "_72", the key of a name outside the table when it held 72, and now stands there; newer names follow it.
// "StaminaCountedTime" is only read, from records stored before "StaminaCountedTo" took its place.
// clang-format off
const std::array<std::string_view, 80> Player::JSON_TAG{
    /*  0 */ "Player", "PlayerMD5", "Stamina", "StaminaReviveTime",
    /*  4 */ "ResearchStartTime", "ResearchingIndex", "Researching", "Version",
    /*  8 */ "PvPScore", "PvPRank", "Name", "ID",
    /* 12 */ "Icon", "Rank", "GearScore", "Diamond",
    /* 16 */ "Coin", "CurrentLvExp", "FortLevel", "MineLevel",
    /* 20 */ "CardSlot", "PvPChanceNum", "CoinDrawTime", "DiamondDrawTime",
    /* 24 */ "Mission", "Research", "NormalStar", "HardStar",
    /* 28 */ "CardInBox", "Chapter", "ClearChance", "PvPRcvStartTime",
    /* 32 */ "LastRefreshDay", "TrialFootmanChance", "TrialRiderChance", "TrialShooterChance",
    /* 36 */ "TrialNoEndChance", "SpecialDrawType", "SameUnitCamp", "PvPTotalWinTimes",
    /* 40 */ "PvPTotalLoseTimes", "PvPWeeklyScore", "NoEndTrialBestTime", "LoginCounter",
    /* 44 */ "LoginID", "LoginTime", "PvPSpeed", "",
    /* 48 */ "TutorialStep", "AutoFight", "FirstCardIndex", "PrimeMission",
    /* 52 */ "FirstTimeLost", "", "", "",
    /* 56 */ "AutoFightTip", "ShowPvPTip", "ShowTrialTip", "ShowTrialTip",
    /* 60 */ "", "DrawCardTip", "", "",
    /* 64 */ "DrawCardTip", "", "ExchangedGiftCodeType", "IsMusicOn",
    /* 68 */ "IsSoundOn", "ShowHardStageTip", "HasChangedName", "",
    /* 72 */ "PvPRecoverTime", "LastRefreshDate", "SignInOwed", "PendingGiftCode",
    /* 76 */ "StaminaCountedTime", "StaminaCountedTo", "SignInClaimTime", "LoginClockOffset",
};
// clang-format on

const std::vector<std::wstring> Networker::PREFIX_NAME{
    L"坚定的", L"不屈的", L"勇敢的", L"炫酷的",     L"天赐的",     L"信仰的",     L"镇定的", L"开朗的", L"暴躁的",
    L"欢快的", L"热情的", L"腐化的", L"光明的",     L"黑暗的",     L"精神的",     L"红火的", L"纯洁的", L"搞笑的",
    L"有趣的", L"冒险的", L"开明的", L"意气风发的", L"活力四射的", L"精力旺盛的", L"暴走的", L"狂怒的", L"娴熟的"};

const std::vector<std::wstring> Networker::SUFFIX_NAME{L"僧侣",     L"圣僧",   L"骑士",   L"圣骑士", L"游侠", L"剑士",
                                                       L"勇士",     L"国王",   L"霸巫师", L"王者",   L"巨人", L"狂战士",
                                                       L"弓箭手",   L"神射手", L"刺客",   L"火枪手", L"小炮", L"攻城车",
                                                       L"双刀武士", L"侠客",   L"轻骑兵"};

} // namespace vexmoor
