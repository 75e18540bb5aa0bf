#pragma once
// A level for the physics and navigation benchmarks: a 250 x 250 floor holding a 10 x 10 grid of
// rooms, 20 units square, walled and with a doorway in the middle of every wall, and corridors
// 5 wide between them. 801 static boxes.
#include <algorithm>

#include "Platform/Core/Scene.h"
#include "Platform/Physics/BoxCollider.h"

namespace zudav::bench {

struct RoomsLevel {
  static constexpr int kRooms = 10;
  static constexpr float kPitch = 25;  // a room and one corridor
  static constexpr float kRoom = 20;
  static constexpr float kDoor = 3;
  static constexpr float kWallHeight = 4;

  static void Build(Scene& scene) {
    AddBox(scene, {125, -0.5f, 125}, {250, 1, 250});
    for (int i = 0; i < kRooms; ++i)
      for (int j = 0; j < kRooms; ++j) {
        const Vector3 c = RoomCentre(i, j);
        const float half = kRoom / 2, piece = (kRoom - kDoor) / 2;
        for (float side : {-half, half})
          for (float along : {-(kDoor + piece) / 2, (kDoor + piece) / 2}) {
            AddBox(scene, c + Vector3(along, kWallHeight / 2, side), {piece, kWallHeight, 1});  // north and south
            AddBox(scene, c + Vector3(side, kWallHeight / 2, along), {1, kWallHeight, piece});  // east and west
          }
      }
  }

  static Vector3 RoomCentre(int i, int j) { return {kPitch * (i + 0.5f), 0, kPitch * (j + 0.5f)}; }
  // The middle of the corridor south-west of room (i, j).
  static Vector3 Crossing(int i, int j) { return {kPitch * i, 0, kPitch * j}; }

 private:
  static void AddBox(Scene& scene, const Vector3& position, const Vector3& size) {
    SceneObject& o = scene.CreateObject("wall");
    o.isStatic = true;
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().size = size;
  }
};

}  // namespace zudav::bench
