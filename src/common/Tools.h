#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// Small functions that the screens, the offers and the tables share. The framework has its own, `cc::Tools`.
class Tools {
public:
    // The calendar.

    /// Today in the player's time zone, counted from 1 January of year 1, which is day 0.
    static int getDayNumber();
    /// The same for any date. A month beyond 1..12 counts as the nearer end; a day beyond its month runs on.
    static int getDayNumber(int year, int month, int day);

    // Texts.

    /// "05:09" below an hour. From then on "2 days" if `withDays` and a day or more is left, else "25:00:00" if
    /// `withSeconds`, else "25 h". Days and bare hours are rounded up.
    static std::string convertSecondToMinuteFormat(int seconds, bool withSeconds, bool withDays);
    /// The parts between any of the separator characters. Empty parts are dropped.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
    /// The parts between occurrences of the separator. Empty parts are dropped.
    static std::vector<std::string> componentsSeparatedByString(std::string_view text, char separator);
    /// Whole thousands: 12345 is "12K".
    static std::string covertToDouleFromInt(int number);
    /// A text of more than `maxBytes` becomes "abc***xyz". No character is cut in half.
    static std::string simplifyString(std::string_view text, int maxBytes);

    // Nodes.

    /// Adds a layer above everything that sparkles wherever it is touched, and lets the touch through.
    static void addScreenTouchParticle(engine::Node& parent);
    /// Waits and calls; then, given a second delay and call, does so again. It all ends with the node.
    static void doDelayAction(engine::Node* node, float firstDelay, std::function<void()> firstCall,
                              float secondDelay = 0, std::function<void()> secondCall = {});
    /// Jiggles a node that rests at the origin, as a scene does, every `interval` seconds (0: every tick).
    static void shakeNode(engine::Node* node, float duration, float delay = 0, float interval = 0);
};
