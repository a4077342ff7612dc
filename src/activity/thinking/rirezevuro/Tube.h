#pragma once

#include <array>

#include "engine/display/Image.h"

namespace velko::rirezevuro {

/// The colour of each pair of connectors, and of its pipe.
inline constexpr std::array<Color, 8> COLORS{0xFF1D25, 0x7AC943, 0x3FA9F5, 0xFCEE21,
                                             0xB44384, 0x817612, 0xF89C29, 0xC693EC};

/// Which way an open connector points.
enum class Facing { right, down, left, up };

/// One connector, centred on its own origin: closed, or open toward the first cell of its pipe.
class Tube : public Node {
public:
    explicit Tube(int type) : _type(type) {}

    int type() const { return _type; }
    void open(Facing facing);
    void close();
    bool isOpen() const { return _open->visible(); }

private:
    void build() override;

    int _type;
    Ptr<Image> _closed;
    Ptr<Image> _open;
};

}  // namespace velko::rirezevuro
