#pragma once

/// The tag of each cloud request: it picks the class that is addressed and the handler of the reply.
namespace vexmoor::RequestTag {

inline constexpr const char* CREATE_PLAYER = "createPlayer";
inline constexpr const char* GET_ENEMY = "getPvPEnemyFromCloud";
inline constexpr const char* SEND_RESULT = "sendPvPResult";
inline constexpr const char* UPDATE_NAME = "updateName";
inline constexpr const char* SEND_SURVIVE_TIME = "sendSurviveTime";
inline constexpr const char* GET_PARAMETERS = "getCloudParam";
inline constexpr const char* GET_SCORE_RANK = "getPvPRank";
inline constexpr const char* GET_SURVIVE_RANK = "getSurviveRank";
inline constexpr const char* GET_TOTAL_LIST = "getTotalRankList";
inline constexpr const char* GET_WEEKLY_LIST = "getWeeklyRankList";
inline constexpr const char* GET_SURVIVE_LIST = "getSurviveRankList";
inline constexpr const char* LOGIN = "cloudLogin";
inline constexpr const char* EXCHANGE_GIFT_CODE = "exchangeGiftCode";
inline constexpr const char* DELETE_GIFT_CODE = "deleteGiftCode";

} // namespace vexmoor::RequestTag
