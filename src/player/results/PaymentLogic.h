#pragma once

#include <map>

#include "host/PayType.h"

/// Grants what the store has sold, within one tick, so that the goods and their marks are saved together.
///
/// A paid id that the game does not know may be a special pack whose list is still to come. It is saved, and granted
/// when a list names it, in this run or a later one.
class PaymentLogic {
public:
    /// Becomes the handler of the host's purchases.
    static void init();
    /// What everything but the special packs costs, in dollars.
    static std::map<PayType, float> priceList();

private:
    static void onPaid(PayType payId);
    static void grantHeldPurchases();
    /// False if there are no goods under that id.
    static bool getAward(PayType payId);
    static void addPayCash(PayType payId);
};
