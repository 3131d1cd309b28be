#pragma once

#include <map>

#include "host/PayType.h"

/// Grants what the store has sold, within one tick, so that the goods and their marks are saved together.
///
/// A special pack pays the goods that it was saved with at its tap, whenever the store answers and with any list or
/// none. A paid id that the game does not know otherwise may be a special pack whose list is still to come, or one
/// tapped in a version that kept no goods at the tap. It is saved, and granted when a list names it, in this run or a
/// later one.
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
