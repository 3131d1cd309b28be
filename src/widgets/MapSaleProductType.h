#pragma once

/// The offers that have a button at the side of the map.
enum class MapSaleProductType { Seasonal = 0, Treat = 1, PiggyBank = 2, FirstValuePack = 3 };
