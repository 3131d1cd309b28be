#pragma once

/// The names of the game's refresh events, through which managers and forms tell each other that something changed.
/// A form listens with `onRefresh(refresh::kLife, ...)`. Layouts may fire these names too, so their spelling stays.
namespace refresh {

/// The listeners run at the start of the next tick, once however often the event was fired in this one.
void fire(const char* event);

// The profile. Each place that shows gems has an event of its own; a change of gems fires them all.
inline constexpr auto kGemsOnMap = "RefreshPrimaryCurrencyMap";
inline constexpr auto kGemsOnLevelStart = "RefreshPrimaryCurrencyStandby";
inline constexpr auto kGemsOnBoosterShop = "RefreshPrimaryCurrencyItemShop";
inline constexpr auto kGemsOnReward = "RefreshPrimaryCurrencyItemTip";
inline constexpr auto kGemsOnShop = "RefreshPrimaryCurrencyShop";
inline constexpr auto kCoins = "RefreshSecondaryCurrency";
inline constexpr auto kLife = "RefreshLife";
inline constexpr auto kProp = "RefreshProp";
inline constexpr auto kPrevProp = "RefreshPrevProp";

// The coins reserved for pre-level boosters have changed.
inline constexpr auto kReservedCoinsOnLevelStart = "RefreshStandbySecondaryCurrency";
inline constexpr auto kReservedCoinsOnMap = "RefreshMapSecondaryCurrency";

// Offers and their countdowns.
inline constexpr auto kMapOffers = "UpdateMapSaleProducts";
inline constexpr auto kMapOffersNoAction = "UpdateMapSaleProductsNoAction";
inline constexpr auto kTreatTimer = "TreatLimitRefresh";
inline constexpr auto kBankFormTimer = "BankUITimmerRefresh";
inline constexpr auto kBankIconTimer = "BankIconTimmerRefresh";
inline constexpr auto kFirstGiftFormTimer = "FirstValueGiftUITimmerRefresh";
inline constexpr auto kFirstGiftIconTimer = "FirstValueGiftIconTimmerRefresh";

// Purchases.
inline constexpr auto kBankBought = "BankBuySuccessUIRefreshCallBack";
inline constexpr auto kRevivePackBought = "RevialGiftCallBack";
inline constexpr auto kSpecialPackBought = "ExtraPayAbout";

// Videos watched to their end, in the order of `VideoType`.
inline constexpr auto kLifeVideo = "LifeVideoReward";
inline constexpr auto kSignInVideo = "SignVideoReward";
inline constexpr auto kFreeGemsVideo = "DiamondsReward";
inline constexpr auto kExtraMovesVideo = "RetryReward";
inline constexpr auto kDoubleCoinsVideo = "DoubleCoinUI";
inline constexpr auto kUnlimitedLivesVideo = "RefreshFreeLife";

// The map hands its controls back after a walk or a tutorial.
inline constexpr auto kMapTouch = "Refresh_MainMenuTouch";
inline constexpr auto kMapSettingsButton = "Refresh_SettingButton";
inline constexpr auto kMapLivesAndCurrency = "ShowPowerAndGold";

// The level screen.
inline constexpr auto kEndAiming = "ClearBlackBottom";

// Avatar, nickname and login.
inline constexpr auto kAvatarOnProfile = "Refresh_SelfIcon_Change";
inline constexpr auto kAvatarOnMap = "Refresh_SelfIcon_Change_Map";
inline constexpr auto kNicknameEditBegan = "Refresh_BeginToEdit";
inline constexpr auto kNicknameEditEnded = "Refresh_ReturnToEdit";
inline constexpr auto kLoginOnTitle = "Refresh_LoginFBSuccess_cover";
inline constexpr auto kLoginOnProfile = "Refresh_LoginFBSuccess_infor";
inline constexpr auto kLoginOnNickname = "Refresh_LoginFBSuccess_infor_nickName";
inline constexpr auto kLogoutOnNickname = "Refresh_LogoutFB_infor_nickName";

// The cloud save has moved on since the player chose to keep this device's, and is further on: they choose again.
inline constexpr auto kCloudChoiceDue = "CloudChoiceDue";

}  // namespace refresh
