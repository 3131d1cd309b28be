#pragma once

#include <string>

#include "engine/base/Service.h"

/// What a publisher fills in at start-up. The web service's addresses are in `cc::WebSettings`.
struct ProgramSettings : engine::Service<ProgramSettings> {
    /// What the web service knows the game by, unless the host says otherwise.
    std::string appId = "thistledown";
    /// Where the rating form sends a player who has a complaint.
    std::string supportAddress = "support@thistledown.invalid";
    std::string feedbackSubject = "Thistledown feedback";
    /// The game's page on the social network.
    std::string socialPage = "https://social.invalid/thistledown";
};
