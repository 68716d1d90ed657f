#pragma once
// The one spending rule of every shop screen.

#include <cstdint>

namespace bike {

class ShopRk {
 public:
  // Takes value from the coins (priceState 0) or the diamonds (any other
  // priceState) and returns true when the balance covers it; otherwise posts
  // the shortage message and returns false with the balance unchanged.
  // Callers truncate float prices toward zero: 0.99 costs nothing.
  static bool CostCoinOrDiamond(std::int32_t value, int priceState);
};

}  // namespace bike
