// Where a window with a stored place goes when that place is not wholly on a screen.
#include "platform/core/screen.h"

#include <gtest/gtest.h>

namespace {

// One case: the window's stored rectangle, the screens on offer, and the top-left corner
// nearestPlace must return for them.
struct PlaceCase {
    const char *name;
    QRect window;
    QList<QRect> screens;
    QPoint expected;
};

class NearestPlace : public testing::TestWithParam<PlaceCase> {};

// In FarBeyondTheCorner the 130×67 window is pulled back until it fits the 1280×1024 screen, so
// its corner lands at 1280−130 = 1150 and 1024−67 = 957. In OnePixelOverTheRightEdge it moves left
// by the one pixel only.
TEST_P(NearestPlace, KeepsAPlaceOnAScreenAndMovesOthersTheLeastWay)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(screeninfo::nearestPlace(c.window, c.screens), c.expected);
}

// kRight sits flush to the right of kOne and is shorter. In BelowTheShorterScreen the window stays
// on kRight and rises to 768−67 = 701.
const QRect kOne(0, 0, 1280, 1024);
const QRect kRight(1280, 0, 1024, 768);

// In AcrossTheSeam the window at x 1200 needs 50 pixels left to fit kOne but 80 right to reach
// kRight's edge at 1280, so it goes left. Each instance is named after its case, so the names must
// be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Places, NearestPlace,
    testing::Values(
        PlaceCase{"Inside", {100, 200, 130, 67}, {kOne}, {100, 200}},
        PlaceCase{"TouchingTheBottomRightCorner", {1150, 957, 130, 67}, {kOne}, {1150, 957}},
        PlaceCase{"FarBeyondTheCorner", {5000, 4000, 130, 67}, {kOne}, {1150, 957}},
        PlaceCase{"OnePixelOverTheRightEdge", {1151, 10, 130, 67}, {kOne}, {1150, 10}},
        PlaceCase{"AboveAndLeft", {-300, -5, 130, 67}, {kOne}, {0, 0}},
        PlaceCase{"OnTheSecondScreen", {1500, 100, 130, 67}, {kOne, kRight}, {1500, 100}},
        PlaceCase{
            "AcrossTheSeamGoesToTheNearerSide", {1200, 100, 130, 67}, {kOne, kRight}, {1150, 100}},
        PlaceCase{"BelowTheShorterScreen", {1500, 900, 130, 67}, {kOne, kRight}, {1500, 701}},
        PlaceCase{"LargerThanTheScreen", {50, 50, 2000, 1100}, {kOne}, {0, 0}},
        PlaceCase{"NoScreenKeepsIt", {5000, 4000, 130, 67}, {}, {5000, 4000}}),
    [](const testing::TestParamInfo<PlaceCase> &place) { return std::string(place.param.name); });

}  // namespace
