#pragma once
// How the bot plays a school scene, one decision a frame: it walks the nav mesh to the nearest
// notebook (or, in the finale, exit), turns with the mouse axis to face what it wants and clicks
// it, opens the doors in its way, and — when careful — runs from the teacher once it sees it or
// has it close, and from Playtime's view. It reads the scene to decide and acts only through its input.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "App/Bot/BotInput.h"
#include "App/Bot/BotRecord.h"
#include "Platform/Navigation/NavPath.h"

namespace zudav {

class GameControllerScript;
class PlayerScript;
class PlaytimeScript;
class SceneObject;
class VelkoScript;

class SchoolPlay {
 public:
  using Decision = std::function<void(const std::string& what, const JsonLine& details)>;
  // The seed makes the bot's own choices (which of two near notebooks, which way to run) differ.
  SchoolPlay(bool careful, uint64_t seed, BotInput& input, BotRecord& record, Decision decision);

  // One frame's look and decision; false once the scene holds no school to play.
  bool Step();

 private:
  struct Goal {
    std::string kind;  // "notebook", "exit", "flee", "wander", "pickup"
    SceneObject* object = nullptr;
    Vector3 point{0};
  };
  struct Sample {
    double time = -1;
    Vector3 player{0}, teacher{0};
    bool wantedToMove = false;
  };

  void Measure(float dt);
  NavPath Way(const Vector3& to) const;  // the bot's own, from where it stands
  NavPath WayFromHere(const Vector3& to) const;
  void FindShieldStarts();
  bool ShieldOn() const;
  bool Sheltered() const;
  bool Watched(const std::string& name) const;
  bool Hunting() const;
  bool TeacherSees() const;
  // The teacher's way to a point, as far as it walks.
  float TeacherWay(const Vector3& point) const;
  Vector3 TeacherHeading() const;  // where its agent goes
  bool Threatened() const;
  const PlaytimeScript* PlaytimeComing() const;
  bool PlaytimeAhead(size_t next) const;  // from the path's corner `next` on
  bool ThroughDoor(const Vector3& from, const NavPath& path) const;
  bool InRoom(const Vector3& point) const;
  Goal ChooseGoal();
  std::optional<Goal> NearestNotebook();
  std::optional<Goal> NearPickup();
  std::optional<Goal> NextExit();
  float Pace(float hunterSpeed) const;
  Goal FleeGoal();
  Goal WanderGoal();
  void Follow(const Goal& goal);
  // Stops to open a closed door that one of the path's next corners (from `next` on) lies in.
  bool OpenDoorAhead(size_t next);
  bool ClickWhenAimed(SceneObject& target, float reach);
  void Face(const Vector3& point);
  void JumpTheRope();
  // Uses what ends the rope, when it is worth it: true while it does.
  bool LeaveTheRope();
  // True while it stands to aim an item.
  bool UseItems();
  bool Held(int item) const;
  bool UseHeld(int item);
  void UseAimed(int item, const Vector3& at);  // turns to the point and uses the item once aimed
  void Decide(const std::string& what, const JsonLine& details);
  float Jitter();
  float Jitter(const SceneObject& object);

  bool careful_;
  std::mt19937_64 random_;
  BotInput& input_;
  BotRecord& record_;
  Decision decision_;

  GameControllerScript* gc_ = nullptr;
  PlayerScript* player_ = nullptr;
  VelkoScript* teacher_ = nullptr;
  const SceneObject* car_ = nullptr;  // the car, which sends the player to hospital
  double now_ = 0;  // game seconds in this school

  std::vector<Vector3> shieldStarts_;
  Goal goal_;
  NavPath path_;
  double plannedAt_ = -1, goalChosenAt_ = -1, lastChoice_ = -1;
  std::map<SceneObject*, double> avoidUntil_;  // goals that could not be reached, for a while
  std::set<SceneObject*> exitsDone_;
  std::map<const SceneObject*, float> jitters_;
  int exitsSeen_ = 0;
  double lastThreat_ = -100;
  double waitingSince_ = -1;  // for Playtime to pass
  const SceneObject* fleeFrom_ = nullptr;  // the teacher or Playtime
  double shieldSince_ = 0;  // when the shield last went on
  double lastRope_ = -100, lastHugged_ = -100, lastSwept_ = -100;
  bool caughtTold_ = false;
  double lastClick_ = -1, lastDoor_ = -100, lastUse_ = -1, unstickUntil_ = -1;
  float unstickSide_ = 1;
  bool wantsToMove_ = false, running_ = false;
  float stuckFor_ = 0;
  Sample sample_;
  const void* doorInWay_ = nullptr;  // the last door the bot stopped to open, for its decisions
  Vector3 lastPlayer_{0};
  bool hasLast_ = false;
};

}  // namespace zudav
