#pragma once

#include <array>
#include <string>

namespace td {

/// How the enemies of a group of modes differ from the standard ones.
struct EnemyTuning {
    double health = 1;  ///< Normal and arcade runs: added for each floor above 250. The others: a factor.
    double attack = 0;  ///< Added to each bullet.
    double reload = 0;  ///< The speed of reloading is multiplied by 1 plus this.
    double ammo = 1;    ///< A factor on a boss's rounds. The daily challenge: added to its 4 rounds a floor.
    double coins = 1;   ///< A factor on the coins of a kill.
};

/// What the score server may tune. Every value starts as an offline game plays with it. Served ids are kept as they
/// came, so a reader checks their range.
struct Configuration {
    using LineUp = std::array<int, 100>;

    bool netisok = false;  ///< A valid configuration has arrived: the game is online.

    std::string News;                    ///< The update notes.
    double g_KAVCODE = 0;                ///< The oldest version that the server accepts.
    double g_KAVCODE2 = 0;               ///< The newest version there is.
    double g_OPEN = -1;                  ///< 2 during maintenance.
    double g_starAdd = 1;                ///< A factor on the stars that a run earns.
    std::array<std::string, 20> up_url;  ///< Links, of which only `update_link` is opened.

    LineUp timebossline{};  ///< The speed run's boss on every fifth floor,
    LineUp timegunline{};   ///< and its gun.
    LineUp cbossline{};     ///< The daily challenge's boss on each floor,
    LineUp cgunline{};      ///< and its gun.

    std::array<double, 20> reward{};  ///< The first three are the stars for floors 10, 20 and 30 of the challenge.
    /// The training boost: its first hour, its end hour and the extra points.
    std::array<double, 20> actimeline{};
    /// Three groups of five, read through `enemy_tuning`.
    std::array<double, 20> enemy_data{10, 0, 0, 1, 1, 2, 1, 0, 0, 1, 1, 0, 0, 1, 1};

    std::array<double, 20> topic{};  ///< What the theatre features, as served. The next four name its entries.
    int GunUP = 0;                   ///< The featured gun,
    int OutfitsUP = 0;               ///< the featured outfit set,
    double upTimeS = 0;              ///< the first hour of the feature
    double upTimeE = 0;              ///< and its end hour.

    std::array<std::string, 20> net_talvio;  ///< The mascot's served lines,
    int net_talvio_max = 0;                  ///< and how many there are.

    /// The resistance kind of each gun id.
    static constexpr std::array<int, 160> gun_res = [] {
        std::array<int, 160> kinds{};
        for (int gun = 1; gun <= 48; ++gun) kinds[gun] = (gun - 1) % 3;
        return kinds;
    }();
    /// The gold in a unit of the free-gold offer, the floors before the first break, and the floors between breaks.
    static constexpr std::array<int, 3> ad_num{50, 25, 10};

    /// For the mode being played.
    EnemyTuning enemy_tuning() const;
    /// Empty when none was served.
    const std::string& update_link() const { return up_url[12]; }
};

}  // namespace td
