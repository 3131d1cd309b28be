#pragma once

/// What a rewarded video is watched for. The host hands it back with the result.
enum class VideoType {
    Life = 0,
    DoubleSignIn = 1,
    FreeGems = 2,
    ExtraMoves = 3,
    DoubleCoins = 4,
    UnlimitedLives = 5,
};
