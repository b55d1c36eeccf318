/*
 * Declares a layer that shows a line of text or a ready-made node on a panel, together with the
 * standard messages for it. The create overloads choose between the two kinds, and init builds the
 * content, puts the panel behind it and starts the fade. A flag shared by all toasts and one in
 * each toast work together so that only the holder gives the slot back.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace vexmoor {

/// A short message that fades in, stays for a second and fades out. There is only ever one: while it shows, further
/// requests are dropped. Show one with `Screen::toast` or `Util::showToastLayer`.
class ToastLayer : public Layer {
public:
    // Decides whether the label or the content node is the one that is shown and faded.
    enum ToastLayerType : int { TEXT_TOAST, NODE_TOAST };

    static inline const std::wstring COIN_NOT_ENOUGH = L"金币不足！";
    static inline const std::wstring DIAMOND_NOT_ENOUGH = L"钻石不足！";
    static inline const std::wstring STAMINA_NOT_ENOUGH = L"体力不足！";
    // The text ends in a colon and makes sense only with the required level appended.
    static inline const std::wstring RANK_NOT_ENOUGH = L"等级不够！需要战队等级达到：";
    static inline const std::wstring NO_CARD = L"需要至少一张卡！";
    static inline const std::wstring MISSION_UNDONE = L"任务未完成";
    static inline const std::wstring NO_CHANCE = L"次数已用完！";
    static inline const std::wstring STAGE_NOT_PASS = L"关卡尚未开启";
    static inline const std::wstring NEED_RANK_12 = L"需要战队等级达到10级！";
    static inline const std::wstring NEED_RANK_24 = L"需要战队等级达到20级！";
    static inline const std::wstring NEED_NORMAL_CLEARED = L"需要先完成本章普通关卡！";
    static inline const std::wstring NEED_LASTER_CHAPTER_CLEARED = L"需要先完成上一章关卡！";
    // This one needs the level appended too.
    static inline const std::wstring NEED_UNLOCK_RANK = L"解锁需要战队等级达到:";
    static inline const std::wstring TRIAL_FOOTMAN_OPEN_TIP = L"每周一、四、日12:00开放";
    static inline const std::wstring TRIAL_RIDER_OPEN_TIP = L"每周二、五、日12:00开放";
    static inline const std::wstring TRIAL_SHOOTER_OPEN_TIP = L"每周三、六、日12:00开放";
    static inline const std::wstring EVOLVE_LACK_CARD = L"进化材料不足！";
    static inline const std::wstring SELL_LAST_CARD = L"不能出售最后一张卡！";
    static inline const std::wstring CONNECT_TO_NET_FAILED = L"网络连接失败！";
    static inline const std::wstring EVOLVE_NO_5_STARS = L"已到最高星级，无法进阶！";
    static inline const std::wstring CAN_NOT_UPGRADE = L"请选择至少一张材料卡！";
    static inline const std::wstring NO_AUTO_CARD_4_UPGRADE = L"没有符合条件的材料卡！";
    static inline const std::wstring CARD_LEVEL_MAX = L"卡牌已到最高级，请进阶卡牌提升等级上限";
    static inline const std::wstring CARD_LEVEL_AND_STARS_MAX = L"已达最高星级和等级！";
    static inline const std::wstring INVALID_GIFT_CODE = L"礼品码无效";
    static inline const std::wstring GIFT_CODE_NOT_KEPT = L"存档失败，礼品码未使用！";

    // True from a toast's init until that toast leaves the scene or is destroyed.
    static inline bool s_isShowingToastLayer = false;

    /// Null while another toast is on screen. The caller must add the result to a parent.
    static ToastLayer* create(std::wstring_view text);
    // Null while another toast shows, and `content` is then left untouched. Otherwise the toast
    // adds it as a child and sizes the panel to 1.1 times its content size, so that size must be
    // set beforehand.
    static ToastLayer* create(Node* content);
    // For NODE_TOAST `content` must not be null, since its opacity and size are used at once.
    bool init(ToastLayerType type, std::wstring_view text, Node* content);
    ~ToastLayer() override;
    void onExit() override;

private:
    void createContentLabel();
    void createContentNode();
    void createBackground(Size size);
    void showAction();
    void freeSlot();

    ToastLayerType m_eToastType = TEXT_TOAST;
    std::wstring m_wstrContent;
    Label* m_ptrLabel = nullptr;
    // Stays null in a text toast, just as the label does in a node toast.
    Node* m_ptrContentNode = nullptr;
    Node* m_ptrBackground = nullptr;
    // Set while this very toast holds the shared slot.
    bool m_bHoldsSlot = false;
};

} // namespace vexmoor
