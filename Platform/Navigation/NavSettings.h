#pragma once
// How a scene's nav mesh is built: its "navigation" block, e.g.
// {"agentRadius": 1.0, "agentHeight": 4.0, "cellSize": 0.3}.
#include <algorithm>
#include <string>

namespace zudav {

struct NavSettings {
  float agentRadius = 0.5f;   // walls are kept this far from the agents' centres
  float agentHeight = 2.0f;   // the headroom a walkable place needs
  float agentMaxClimb = 0.4f;  // steps up to this high are walked over
  float agentMaxSlope = 45;    // degrees
  float cellSize = 0;          // the grid's cell, across; 0 takes a third of the radius
  float cellHeight = 0;        // and up; 0 takes half the cell size
  int tileSize = 64;           // cells along a tile's side; obstacles rebuild whole tiles

  float cell() const { return cellSize > 0 ? cellSize : std::max(agentRadius / 3, 0.05f); }
  float cellUp() const { return cellHeight > 0 ? cellHeight : cell() / 2; }

  // A value that is missing keeps its default; one of the wrong kind, or an unknown key, is logged,
  // the message beginning with `where` (the block's file and line).
  static NavSettings FromJson(const std::string* text, const std::string& where = "");
};

}  // namespace zudav
