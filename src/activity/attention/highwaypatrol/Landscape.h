#pragma once

#include "Patrol.h"
#include "engine/display/Image.h"

namespace velko::highwaypatrol {

inline constexpr std::string_view ROCK_PICTURES = "obstacle_";
inline constexpr double TRUCK_SCALE = 0.5;
inline constexpr Color SKY_TOP_COLOR = 0x00D9F0;
inline constexpr Color SKY_BOTTOM_COLOR = 0xFFFF95;

/// Adds the mountains, as wide as the screen and standing on `baseline`.
void addMountains(Node& parent, double baseline, Color tint);

/// Shows the road through the desert, with the truck and the item on it.
class Landscape : public Node {
public:
    /// Lays the road out, and lets the plants beside it come nearer by `speed`.
    void showRoad(const Road& road, int speed);
    void showObstacle(const std::optional<Patrol::Obstacle>& obstacle);
    void showTruck(int lane);

    double truckX() const { return _truck->x(); }
    /// Where the ground meets the sky, in the landscape's space.
    static double horizonY();

private:
    void build() override;
    void addRoad();
    void movePlants(int speed);
    /// Stands a thing on a line, `offset` from the middle of the road as measured at scale 1.
    void standOn(Node& thing, int line, double offset) const;

    std::array<Texture, 2> _roadTextures;
    std::vector<Texture> _rockTextures;
    Texture _coneTexture;
    /// Holds the lines from far to near, and the truck and the item between them.
    Ptr<Node> _roadLayer;
    std::vector<Ptr<Image>> _lines;
    Ptr<Node> _truck;
    Ptr<Image> _obstacle;
    Ptr<Node> _plantLayer;
    std::vector<Ptr<Image>> _plants;
    int _travelled = 0;
};

}  // namespace velko::highwaypatrol
