// Scene 4 of the summit item: the range of about 220 km around the mountain drawn on a map at the
// scale 1:10,000,000, an outline map of the land around it in a map square.
#include <span>
#include <vector>

#include "courseware/lesson/scene.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/summit_figure.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using namespace summit;

namespace {

// A map point in grid units (y upwards); one unit is 0.5 cm on the map, 45 px on the screen.
using MapPoint = cw::lesson::GridPoint;

// The coast from the left edge of the map round to point 40. Points 1 to 37 are drawn first; 37
// to 40 stay when the second set is entered.
constexpr MapPoint kFirstSet[] = {
    {1, 0, 6.5},    {2, 1, 7},      {3, 0.8, 7.8},  {4, 2.5, 9.5},  {5, 2, 10.7},   {6, 3.4, 11},
    {7, 3.3, 10.6}, {8, 2.7, 10.4}, {9, 2.9, 9.5},  {10, 3.3, 9},   {11, 6.5, 12},  {12, 9.8, 12},
    {13, 10, 9.8},  {14, 9.2, 7.9}, {15, 9.9, 7},   {16, 9.2, 6.8}, {17, 9.1, 5.8}, {18, 8, 5},
    {19, 8.1, 5.9}, {20, 8.5, 6.8}, {21, 8, 7},     {22, 7.8, 6},   {23, 7.7, 5.6}, {24, 7.4, 5.8},
    {25, 6.8, 5.7}, {26, 6.6, 5.3}, {27, 6.8, 5},   {28, 6.3, 4.5}, {29, 6, 4.8},   {30, 6.1, 5.5},
    {31, 5.6, 5.6}, {32, 5, 4.5},   {33, 2.8, 4.5}, {34, 3.4, 4.9}, {35, 2.9, 4.9}, {36, 2.6, 5.2},
    {37, 2.5, 4.7}, {38, 2.4, 5.6}, {39, 2.1, 5},   {40, 1.8, 4.7},
};

// The mountain (0), the rest of the coast back to first-set point 1 (1 to 7), a lake (8 to 12)
// and six islands (18 to 23).
constexpr MapPoint kSecondSet[] = {
    {0, 6, 6},      {1, 2.5, 4},    {2, 2.4, 3.7},  {3, 2.2, 3.9},  {4, 1.4, 3.6},
    {5, 0.5, 2},    {6, 0, 2},      {7, 0, 6.5},    {8, 0.7, 5.3},  {9, 0.8, 6.1},
    {10, 1.3, 6.6}, {11, 1.4, 6},   {12, 1, 5.4},   {18, 7.1, 4.6}, {19, 6.9, 3.8},
    {20, 6.7, 3.5}, {21, 7.3, 3.2}, {22, 7.4, 2.9}, {23, 7.8, 1},
};

// Polylines through points by index: the coast in four pieces of ten points from the first set,
// each starting where the one before ended.
constexpr int kCoastFirstPart[4][10] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
};
// The closing piece: first-set points 37 to 40, then second-set points 1 to 7, which ends on the
// first point of the first piece; and the lake.
constexpr int kCoastClosing[] = {37, 38, 39, 40, 1, 2, 3, 4, 5, 6, 7};
constexpr int kLake[] = {8, 12, 11, 10, 9, 8};

// The islands: second-set point and radius, px.
struct Island {
  int point;
  double radius;
};
constexpr Island kIslands[] = {{18, 6}, {19, 5}, {20, 4}, {21, 3}, {22, 2}, {23, 5}};

constexpr int kMountain = 0;
// 220 km at 1:10,000,000 is 2.2 cm, 4.4 units of the map.
constexpr double kRangeUnits = 4.4;

constexpr SummitLine kTask[] = {
    {Place::kColumn, 7, "④ ", 0},
    {Place::kLineEnd, 0, "富士山を中心に半径220kmの円をかこう"},
};
constexpr SummitLine kWorking[] = {
    {Place::kMargin, 3, "220km は何cm?", 50, true},
    {Place::kColumn, 0, "縮尺 1:10,000,000 だから", 50, true},
    {Place::kColumn, 0, " ﾀ220*1000*100/10000000ﾀ", 70, true},
    {Place::kColumn, 3, "=2.2(cm)", 70, true},
};
constexpr SummitLine kConclusion[] = {
    {Place::kColumn, 3, "三重県や新潟県、福島県", 70},
    {Place::kColumn, 3, "も入っている"},
};

// Enters the points of a set in grid units and converts them in place.
void enter_points(Ctx& c, std::span<const MapPoint> points) {
  for (const MapPoint& p : points) cw::lesson::set_grid_points(c, {p});
}

void polyline(Ctx& c, std::span<const int> indexes) {
  std::vector<cw::Point> pts;
  pts.reserve(indexes.size());
  for (int i : indexes) pts.push_back({c.X_a(i), c.Y_a(i)});
  c.rt.connect(pts, 0);
}

// The map square with the outline map, all in colour 0 at pen width 5.
void draw_map(Ctx& c) {
  open_figure(c, {600, 90, 12, 12, 45});
  c.rt.box(c.GX1, c.GY1, c.GX2, c.GY2, 0);
  enter_points(c, kFirstSet);
  for (const auto& piece : kCoastFirstPart) polyline(c, piece);
  enter_points(c, kSecondSet);
  polyline(c, kCoastClosing);
  polyline(c, kLake);
  for (const Island& island : kIslands) cw::lesson::draw_dot(c, island.point, island.radius, 0);
}

}  // namespace

void summit_map_range(Ctx& c) {
  open_scene(c);
  draw_map(c);
  write_lines(c, kTask);
  cw::lesson::draw_dot(c, kMountain, 6, 3);
  cw::lesson::draw_label(c, {kMountain, -54, -50, "富士山", 3});
  cw::lesson::reveal_step(c);
  write_lines(c, kWorking);
  c.rt.circle(c.X_a(kMountain), c.Y_a(kMountain), sng(kRangeUnits * c.SIZE), 3);
  cw::lesson::reveal_step(c);
  write_lines(c, kConclusion);
}

}  // namespace belvane
