#include "App/Bot/SchoolPlay.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Navigation/NavObstacle.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/FirstPrizeScript.h"
#include "Scripts/Characters/JumpRopeScript.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/AimingRay.h"
#include "Scripts/GameFlow/ExitTriggerScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/NearExitTriggerScript.h"
#include "Scripts/GameFlow/NotebookScript.h"
#include "Scripts/GameFlow/PickupScript.h"
#include "Scripts/Player/CameraScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/Story/TehlikeKoruyucu.h"
#include "Scripts/World/DoorScript.h"

namespace zudav {
namespace {

constexpr float kSampleSeconds = 0.5f;    // the measures look at the game twice a second
constexpr float kStillDistance = 0.1f;    // moved less than this in a sample: standing still
constexpr float kHeldDistance = 0.25f;
constexpr float kReplanSeconds = 0.5f;
constexpr float kCornerReached = 2.0f;    // turned towards the next corner from this close
constexpr float kFleeFor = 3;
constexpr float kClassroomDoorHalfWidth = 2.5f;
constexpr float kRopeClearance = 0.2f;    // how high a jump must be as the rope comes down
constexpr float kSodaWithin = 15;
constexpr float kPickupDetour = 40;       // units of way the bot goes out of its way for an item
constexpr float kPickupReach = 8;
constexpr float kTeleportWithin = 6;
constexpr int kEnergyBar = 1, kSoda = 4, kDoorSpray = 8, kScissors = 9, kBoots = 10, kTeleporter = 11, kSweet = 12;
constexpr float kPrizeWithin = 40;
constexpr float kTurnPerSecond = 540;     // degrees; a quick hand on the mouse
constexpr float kWalkWithin = 50;         // degrees off the way at most to walk on while turning
constexpr float kTeacherEye = 2;          // above its feet, where its look starts
constexpr float kNearWithin = 35;         // of way: the teacher is a threat this close, seen or not…
constexpr float kHeardWithin = 20;        // …or heading for a point this close to the bot…
constexpr float kComingWithin = 90;       // …from this far
constexpr float kRunWithin = 50;          // of way: a flight runs with the teacher this close, or seen
constexpr float kRoomTooClose = 80;       // of the teacher's way to a notebook: not now
constexpr float kHeadingForRoom = 30;     // nor with the teacher heading for a point this close to it
constexpr float kRoomSafe = 200;          // farther than this, the teacher does not count
constexpr float kThreatLasts = 2;         // seconds a flight goes on after the last threat
constexpr float kRoomRisk = 1.5f;         // units of the bot's way a unit of the teacher's nearness costs
constexpr float kDoorTooClose = 70;       // of the teacher's way to a door: the bot does not open it
constexpr int kFleeDirections = 16;
constexpr float kFleeNear = 60, kFleeFar = 120;  // ends nearer keep the bot in the hallway the teacher sees
constexpr float kFleeShortest = 20;       // straight from the bot: an end nearer is where it stands
constexpr float kHiddenWorth = 40;        // units of lead a flight's end out of the teacher's view is worth
constexpr float kDeadEnd = 120;
constexpr float kKeepCourse = 15;
constexpr float kVestibuleDepth = 15;
constexpr float kKeepClearOf = 8;         // the robot and the sweeper, who carry the bot off, and the car
constexpr const char* kCar = "Araba";
constexpr int kCarDetours = 8;
constexpr float kCarDetourRadius = 14;
constexpr float kHurryAfterDoor = 10;     // seconds: the teacher heads for a door it heard
constexpr float kClickEvery = 0.3f;
constexpr float kAvoidSeconds = 30;
constexpr float kStuckSeconds = 2.5f;
constexpr float kStuckFleeing = 1;
constexpr float kChooseEvery = 0.5f;
constexpr float kJitter = 15;             // units of way the bot's choices may be off by, so seeds differ
constexpr int kHallwayLocations = 16;     // the wander places 0..15 lie in the hallways
constexpr size_t kLobby = 12;             // the one at the middle of the school
constexpr float kPassTeacherBy = 6;       // a way closer to the teacher than this runs into its arms
constexpr float kCatchReach = 3;
constexpr int kShieldStarts = 8;
constexpr float kShieldClear = 7;         // from the bot: past the shield's hole in the nav mesh          // centre to centre: the teacher's reach and the player's radius
constexpr float kInterceptStep = 5;
constexpr float kRunFrom = 30;            // stamina below which a flight eats the energy bar
constexpr float kReserve = 60;            // a hurry keeps this much for a flight…
constexpr float kErrandReserve = 80;      // …and the way to a notebook, an item or an exit this much
constexpr float kHeldJustNow = 1;         // seconds: a catch this soon after a hold is the hold's
constexpr float kShieldRest = 3;          // seconds of the shield's five the bot walks under it
constexpr float kSprayReach = 10;         // items act on what the bot aims at from this near
constexpr float kAimedWithin = 5;         // degrees
constexpr float kPlaytimeWatch = 90;      // Playtime in view this close is about to see the bot
constexpr float kPlaytimeSoon = 3;        // seconds before she may play again: she counts already
constexpr float kLookAhead = 15;          // of way: the bot does not step into her view this far ahead…
constexpr float kWaitAtMost = 8;          // …but waits this long for her to pass, then takes another goal
constexpr float kTeleportOffRope = 30;    // of the teacher's way, or twice that with the bot in its view

float Yaw(const Vector3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Flat(a - b)); }

bool Within(const SceneObject& object, const SceneObject& target) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t == &target.transform()) return true;
  return false;
}

// Whether nothing that blocks the characters' view stands between an eye and a point.
bool InView(const Vector3& eye, const Vector3& point) {
  const Vector3 to = point - eye;
  const float distance = glm::length(to);
  if (distance < 1e-3f) return true;
  const auto hit = CastSightRay(eye, to);
  return !hit || hit->distance >= distance - 1;
}

float Cross(const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; }

bool SegmentsCross(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  const Vector3 r = Flat(b - a), s = Flat(d - c), q = Flat(c - a);
  const float denominator = Cross(r, s);
  if (std::abs(denominator) < 1e-6f) return false;
  const float t = Cross(q, s) / denominator, u = Cross(q, r) / denominator;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// How close the way comes to a point.
float Passes(const Vector3& from, const NavPath& path, const Vector3& point) {
  float nearest = INFINITY;
  Vector3 a = from;
  for (const Vector3& b : path.corners) {
    const Vector3 ab = Flat(b - a);
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(Flat(point - a), ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    nearest = std::min(nearest, FlatDistance(a + ab * t, point));
    a = b;
  }
  return nearest;
}

// Whether a hunter coming straight at some point of the way, at `pace` times the bot's speed, could
// be there before the bot: straight is the shortest it can come, so the test errs on the safe side.
bool Intercepted(const Vector3& from, const NavPath& path, const Vector3& hunter, float pace) {
  float along = 0;
  Vector3 a = from;
  for (const Vector3& b : path.corners) {
    const float length = FlatDistance(a, b);
    for (float t = 0; t < length + kInterceptStep; t += kInterceptStep) {
      const Vector3 q = a + (b - a) * (length > 0 ? std::min(t, length) / length : 0.0f);
      if (FlatDistance(hunter, q) - kCatchReach < (along + std::min(t, length)) * pace) return true;
    }
    along += length;
    a = b;
  }
  return false;
}

}  // namespace

SchoolPlay::SchoolPlay(bool careful, uint64_t seed, BotInput& input, BotRecord& record, Decision decision)
    : careful_(careful), random_(seed), input_(input), record_(record), decision_(std::move(decision)) {}

float SchoolPlay::Jitter() { return std::uniform_real_distribution<float>(0, kJitter)(random_); }

// Drawn once for each thing, so that the bot does not swap between two goals as the draws change.
float SchoolPlay::Jitter(const SceneObject& object) {
  auto [it, added] = jitters_.try_emplace(&object, 0.0f);
  if (added) it->second = Jitter();
  return it->second;
}

void SchoolPlay::Decide(const std::string& what, const JsonLine& details) {
  if (decision_) decision_(what, details);
}

bool SchoolPlay::Step() {
  gc_ = FindObjectOfType<GameControllerScript>();
  player_ = FindObjectOfType<PlayerScript>();
  if (!gc_ || !player_) return false;
  teacher_ = FindObjectOfType<VelkoScript>();  // active only once the chase begins
  car_ = FindObject(kCar);

  const float dt = Time::deltaTime;
  now_ += dt;
  FindShieldStarts();
  if (!ShieldOn()) shieldSince_ = now_;
  Measure(dt);
  wantsToMove_ = false;
  input_.Turn(0);
  if (player_->jumpRope) lastRope_ = now_;
  if (player_->hugging) lastHugged_ = now_;
  if (player_->sweeping) lastSwept_ = now_;
  if (player_->gameOver && !caughtTold_) {
    // What held or carried the bot just before, to tell a chase lost from a trap.
    caughtTold_ = true;
    const char* heldBy = now_ - lastRope_ < kHeldJustNow     ? "rope"
                         : now_ - lastHugged_ < kHeldJustNow ? "hug"
                         : now_ - lastSwept_ < kHeldJustNow  ? "sweep"
                                                             : "";
    Decide("caught", {{"goal", goal_.kind}, {"held_by", heldBy}, {"stamina", player_->stamina}});
  }
  if (Time::timeScale == 0 || player_->gameOver) {
    input_.ReleaseAll();
    return true;
  }

  if (player_->jumpRope) {
    input_.ReleaseAll();
    if (!careful_ || !LeaveTheRope()) JumpTheRope();
    wantsToMove_ = true;  // the hold measure counts the rope
    return true;
  }
  if (UseItems()) return true;  // stands to aim the item

  const bool goalDone = goal_.object && (!goal_.object->activeInHierarchy() || goal_.object->transform().position().y < 0);
  const Goal goal = goalDone || goalChosenAt_ < 0 || now_ - lastChoice_ >= kChooseEvery ? ChooseGoal() : goal_;
  if (goal.kind != goal_.kind || goal.object != goal_.object || FlatDistance(goal.point, goal_.point) > 2) {
    goalChosenAt_ = now_;
    plannedAt_ = -1;
    Decide(goal.kind, {{"x", goal.point.x}, {"z", goal.point.z}, {"object", goal.object ? goal.object->name : ""}});
  }
  goal_ = goal;
  Follow(goal_);
  return true;
}



// ---- measures ---------------------------------------------------------------------------------

void SchoolPlay::Measure(float dt) {
  const Vector3 here = player_->transform().position();
  if (hasLast_) {
    const float step = FlatDistance(here, lastPlayer_);
    if (step < 5) record_.distance += step;  // a longer step is a teleport, not a walk
  }
  lastPlayer_ = here;
  hasLast_ = true;
  record_.notebooks = gc_->notebooks;
  if (Time::timeScale == 0) return;
  record_.seconds += dt;

  const bool teacherActive = teacher_ && teacher_->isActiveAndEnabled();
  const Vector3 teacherAt = teacherActive ? teacher_->transform().position() : Vector3(0);
  if (sample_.time < 0) {
    sample_ = {now_, here, teacherAt, wantsToMove_};
    return;
  }
  sample_.wantedToMove = sample_.wantedToMove && wantsToMove_;
  if (now_ - sample_.time < kSampleSeconds) return;
  const float span = static_cast<float>(now_ - sample_.time);
  const bool chasing = teacherActive && teacher_->canChase;
  record_.teacherStill.Add(chasing && FlatDistance(teacherAt, sample_.teacher) < kStillDistance, span);
  const bool held = player_->jumpRope || (sample_.wantedToMove && FlatDistance(here, sample_.player) < kHeldDistance);
  record_.held.Add(held, span);
  stuckFor_ = held && !player_->jumpRope ? stuckFor_ + span : 0;
  sample_ = {now_, here, teacherAt, true};
}

// ---- goals ------------------------------------------------------------------------------------

// The shield, while it is on, cuts a hole round the bot into the nav mesh, wide enough to close a
// hallway; a way planned from the bot's own place would then start on whichever side of the hole is
// nearest. It starts instead at one of the clear points round the hole that the bot can walk
// straight to, the one that leads there shortest.
NavPath SchoolPlay::WayFromHere(const Vector3& to) const {
  const Vector3 here = player_->transform().position();
  if (shieldStarts_.empty()) return FindNavPath(here, to);
  NavPath best;
  best.length = INFINITY;
  for (const Vector3& start : shieldStarts_) {
    NavPath way = FindNavPath(start, to);
    if (way.corners.empty()) continue;
    way.length += FlatDistance(here, start);
    if (way.complete < best.complete || (way.complete == best.complete && way.length >= best.length)) continue;
    way.corners.insert(way.corners.begin(), here);
    best = std::move(way);
  }
  return best.corners.empty() ? FindNavPath(here, to) : best;
}

// The car stands in an open corner, and the nav mesh knows nothing of it: a careful bot's way that
// passes it too close goes by one of the points round it instead, the one that makes it shortest.
NavPath SchoolPlay::Way(const Vector3& to) const {
  NavPath way = WayFromHere(to);
  if (!careful_ || !car_ || !car_->activeInHierarchy() || way.corners.empty()) return way;
  const Vector3 here = player_->transform().position(), at = car_->transform().position();
  if (Passes(here, way, at) >= kKeepClearOf || FlatDistance(to, at) < kKeepClearOf) return way;
  NavPath best;
  best.length = INFINITY;
  for (int i = 0; i < kCarDetours; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCarDetours;
    const Vector3 by = at + Vector3(std::sin(angle), 0, std::cos(angle)) * kCarDetourRadius;
    NavPath first = WayFromHere(by), second = FindNavPath(by, to);
    if (!first.complete || second.corners.empty() || first.length + second.length >= best.length) continue;
    if (Passes(here, first, at) < kKeepClearOf || Passes(by, second, at) < kKeepClearOf) continue;
    first.corners.insert(first.corners.end(), second.corners.begin(), second.corners.end());
    first.length += second.length;
    first.complete = second.complete;
    best = std::move(first);
  }
  return best.corners.empty() ? way : best;
}

// Whether the character of this name, active, has the player in its view.
bool SchoolPlay::Watched(const std::string& name) const {
  const SceneObject* watcher = FindObject(name);
  if (!watcher || !watcher->activeInHierarchy()) return false;
  const Vector3 at = watcher->transform().position();
  return SeesPlayer(at, player_->transform().position() - at);
}

// The shield keeps the hunters off while it is on; the bot walks then, so that the bar fills, but
// runs again before it goes off, so that the hunter is not at its side when it does.
bool SchoolPlay::Sheltered() const { return ShieldOn() && now_ - shieldSince_ < kShieldRest; }

bool SchoolPlay::ShieldOn() const {
  auto* shield = FindObjectOfType<TehlikeKoruyucu>();
  return shield && shield->kalkan && shield->kalkan->enabled;
}

void SchoolPlay::FindShieldStarts() {
  shieldStarts_.clear();
  if (!ShieldOn()) return;
  const Vector3 here = player_->transform().position();
  for (int i = 0; i < kShieldStarts; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kShieldStarts;
    const Vector3 direction(std::sin(angle), 0, std::cos(angle));
    const auto hit = Physics::Raycast(here, direction, kShieldClear + kCornerReached, Physics::kDefaultRaycastLayers,
                                      QueryTriggers::Ignore);
    if (!hit) shieldStarts_.push_back(here + direction * kShieldClear);
  }
}

bool SchoolPlay::Hunting() const { return teacher_ && teacher_->isActiveAndEnabled(); }

// The teacher's own test: a look from two units above its feet that meets the player first.
bool SchoolPlay::TeacherSees() const {
  if (!Hunting()) return false;
  const Vector3 at = teacher_->transform().position();
  return SeesPlayer(at + Vector3(0, kTeacherEye, 0), player_->transform().position() - at);
}

float SchoolPlay::TeacherWay(const Vector3& point) const {
  if (!Hunting()) return INFINITY;
  const NavPath way = FindNavPath(teacher_->transform().position(), point);
  return way.corners.empty() ? INFINITY : way.length;
}

Vector3 SchoolPlay::TeacherHeading() const {
  const auto* agent = teacher_->GetComponent<NavAgent>();
  return agent ? agent->destination() : teacher_->transform().position();
}

bool SchoolPlay::Threatened() const {
  if (!careful_ || !Hunting()) return false;
  if (TeacherSees()) return true;
  const Vector3 here = player_->transform().position();
  const float way = TeacherWay(here);
  if (way < kNearWithin) return true;
  // It heads for a noise of the bot's making (a door) or for where it saw the bot last.
  return FlatDistance(TeacherHeading(), here) < kHeardWithin && way < kComingWithin;
}

// Playtime, free to play, runs at the bot once she sees it near; her rope holds it for as long as
// the teacher needs to come, so a careful bot leaves her view first.
const PlaytimeScript* SchoolPlay::PlaytimeComing() const {
  if (!careful_) return nullptr;
  const auto* playtime = FindObjectOfType<PlaytimeScript>();
  if (!playtime || !playtime->isActiveAndEnabled() || playtime->playCool > 0) return nullptr;
  const Vector3 at = playtime->transform().position(), here = player_->transform().position();
  if (playtime->playerSeen) return playtime;
  return FlatDistance(at, here) < kPlaytimeWatch && SeesPlayer(at, here - at) ? playtime : nullptr;
}

// Whether the next stretch of the way, up to `kLookAhead`, lies in the view of Playtime, free to
// play, near enough for her to see the bot there, while the bot's own place is out of it.
bool SchoolPlay::PlaytimeAhead(size_t next) const {
  if (!careful_) return false;
  const auto* playtime = FindObjectOfType<PlaytimeScript>();
  if (!playtime || !playtime->isActiveAndEnabled() || playtime->playCool > kPlaytimeSoon) return false;
  const Vector3 at = playtime->transform().position(), here = player_->transform().position();
  const auto seen = [&at](const Vector3& point) { return FlatDistance(at, point) < kPlaytimeWatch && InView(at, point); };
  if (FlatDistance(at, here) > kPlaytimeWatch + kLookAhead || seen(here)) return false;
  Vector3 a = here;
  float along = 0;
  for (size_t i = next; i < path_.corners.size() && along < kLookAhead; ++i) {
    const Vector3 b = path_.corners[i];
    const float length = FlatDistance(a, b);
    for (float t = 0; t <= length && along + t <= kLookAhead; t += kInterceptStep / 2) {
      Vector3 q = a + (b - a) * (length > 0 ? t / length : 0.0f);
      q.y = here.y;
      if (seen(q)) return true;
    }
    along += length;
    a = b;
  }
  return false;
}

SchoolPlay::Goal SchoolPlay::ChooseGoal() {
  lastChoice_ = now_;
  if (Threatened()) {
    lastThreat_ = now_;
    fleeFrom_ = &teacher_->gameObject();
  } else if (const PlaytimeScript* playtime = PlaytimeComing()) {
    lastThreat_ = now_;
    fleeFrom_ = &playtime->gameObject();
  }
  if (gc_->finaleMode && gc_->exitsReached >= 3) {
    // The way out ends the game: a dash for it beats any flight that the teacher does not cut off.
    auto out = NextExit();
    if (out && (!Hunting() || !Intercepted(player_->transform().position(), Way(out->point), teacher_->transform().position(),
                                           Pace(teacher_->speed))))
      return *out;
  }
  if (fleeFrom_ && fleeFrom_->activeInHierarchy() && now_ - lastThreat_ < kThreatLasts) {
    // Keep a flight goal until it is reached or a few seconds old, so that the bot does not dither
    // between two ways.
    if (goal_.kind == "flee" && now_ - goalChosenAt_ < kFleeFor &&
        FlatDistance(player_->transform().position(), goal_.point) > kCornerReached * 2)
      return goal_;
    return FleeGoal();
  }
  if (gc_->finaleMode)
    if (auto exit = NextExit()) return *exit;
  if (auto pickup = NearPickup()) return *pickup;
  if (auto notebook = NearestNotebook()) return *notebook;
  if (goal_.kind == "wander" && FlatDistance(player_->transform().position(), goal_.point) > 3) return goal_;
  return WanderGoal();
}

std::optional<SchoolPlay::Goal> SchoolPlay::NearestNotebook() {
  const Vector3 here = player_->transform().position();
  const bool wary = careful_ && Hunting();
  std::optional<Goal> best;
  float bestCost = INFINITY;
  for (NotebookScript* notebook : FindObjectsOfType<NotebookScript>()) {
    SceneObject& object = notebook->gameObject();
    if (!notebook->up || object.transform().position().y < 0) continue;
    if (auto it = avoidUntil_.find(&object); it != avoidUntil_.end() && it->second > now_) continue;
    // The straight distance bounds the path's, and the cost is at least the path: most notebooks
    // need no path to be ruled out.
    if (FlatDistance(here, object.transform().position()) >= bestCost) continue;
    const NavPath path = Way(object.transform().position());
    if (!path.complete) continue;
    float cost = path.length + Jitter(object);
    if (wary) {
      // A notebook lies in a room whose door the teacher will hear: the nearer the teacher is to it,
      // the less time there is to get in and out, and a room with the teacher at its door is a trap.
      const float theirs = TeacherWay(object.transform().position());
      if (theirs < kRoomTooClose || FlatDistance(TeacherHeading(), object.transform().position()) < kHeadingForRoom) continue;
      cost += std::max(0.0f, kRoomSafe - theirs) * kRoomRisk;
      if (Passes(here, path, teacher_->transform().position()) < kPassTeacherBy * 3) cost += kRoomSafe;
    }
    if (cost >= bestCost) continue;
    bestCost = cost;
    best = Goal{"notebook", &object, object.transform().position()};
  }
  return best;
}

// How far out of its way the bot goes for a pickup: the scissors, which cut the rope that holds a
// player for the teacher, are worth a walk across the school; what the bot has no use for, nothing.
float Detour(const std::string& pickup) {
  static const std::map<std::string, float> detours = {
      {"Pickup_SafetyScissors", 250}, {"Pickup_BSODA", 80},      {"Pickup_BigBoots", 60},
      {"Pickup_Teleporter", 60},      {"Pickup_EnergyFlavoredZestyBar", 60}, {"Pickup_WD-3D", 60},
      {"Pickup_Lokum", 60}};
  const auto it = detours.find(pickup);
  return it == detours.end() ? 0 : it->second;
}

std::optional<SchoolPlay::Goal> SchoolPlay::NearPickup() {
  if (std::find(gc_->item.begin(), gc_->item.end(), 0) == gc_->item.end()) return std::nullopt;
  const Vector3 here = player_->transform().position();
  const bool wary = careful_ && Hunting();
  std::optional<Goal> best;
  float bestSpare = 0;  // of the detour it is worth
  for (PickupScript* pickup : FindObjectsOfType<PickupScript>()) {
    SceneObject& object = pickup->gameObject();
    const float detour = careful_ ? Detour(object.name) : kPickupDetour;
    if (detour <= 0 || !object.activeInHierarchy()) continue;
    if (careful_ && Held(PickupItemId(object.name))) continue;  // one of a kind serves
    if (auto it = avoidUntil_.find(&object); it != avoidUntil_.end() && it->second > now_) continue;
    if (FlatDistance(here, object.transform().position()) >= detour - bestSpare) continue;
    const NavPath path = Way(object.transform().position());
    if (!path.complete || path.length >= detour - bestSpare) continue;
    if (wary && TeacherWay(object.transform().position()) < kRoomTooClose) continue;
    bestSpare = detour - path.length;
    best = Goal{"pickup", &object, object.transform().position()};
  }
  return best;
}

std::optional<SchoolPlay::Goal> SchoolPlay::NextExit() {
  const Vector3 here = player_->transform().position();
  if (gc_->exitsReached > exitsSeen_) {
    // The exit just reached is the one the bot stands in.
    SceneObject* reached = nullptr;
    float nearest = INFINITY;
    for (NearExitTriggerScript* exit : FindObjectsOfType<NearExitTriggerScript>()) {
      const float d = FlatDistance(here, exit->transform().position());
      if (d < nearest) nearest = d, reached = &exit->gameObject();
    }
    if (reached) exitsDone_.insert(reached);
    exitsSeen_ = gc_->exitsReached;
  }
  std::optional<Goal> best;
  float bestLength = INFINITY;
  for (NearExitTriggerScript* exit : FindObjectsOfType<NearExitTriggerScript>()) {
    SceneObject& object = exit->gameObject();
    if (exitsDone_.count(&object)) continue;
    Vector3 point = object.transform().position();
    if (gc_->exitsReached >= 3) {
      // The last exit is walked through: its exit volume lies behind the near one, past the end of
      // the walkable floor, so the way's last stretch is walked straight.
      float nearest = kVestibuleDepth;
      for (ExitTriggerScript* out : FindObjectsOfType<ExitTriggerScript>())
        if (const float d = FlatDistance(out->transform().position(), object.transform().position()); d < nearest)
          nearest = d, point = out->transform().position();
    }
    const NavPath path = Way(point);
    if (path.corners.empty()) continue;
    const float length = path.length + (path.complete ? 0 : FlatDistance(path.corners.back(), point));
    if (length >= bestLength) continue;
    bestLength = length;
    best = Goal{"exit", &object, point};
  }
  return best;
}

// A way from one hallway to another never goes through a classroom: each has one door.
bool SchoolPlay::InRoom(const Vector3& point) const {
  auto* wanderer = FindObjectOfType<AILocationSelectorScript>();
  if (!wanderer || wanderer->newLocation.size() <= kLobby || !wanderer->newLocation[kLobby]) return false;
  return ThroughDoor(point, FindNavPath(point, wanderer->newLocation[kLobby]->transform().position()));
}

bool SchoolPlay::ThroughDoor(const Vector3& from, const NavPath& path) const {
  for (DoorScript* door : FindObjectsOfType<DoorScript>())
    if (Passes(from, path, door->transform().position()) < kClassroomDoorHalfWidth) return true;
  return false;
}

// A hunter's speed against the bot's in a flight, which runs half the time and walks the other
// half while the bar fills.
float SchoolPlay::Pace(float speed) const { return speed * 2 / (player_->walkSpeed + player_->runSpeed); }

// Somewhere a little way off that the bot reaches well before the teacher, out of its view and not
// past it; not into a room, a dead end with the teacher at its door, unless the bot is in one.
SchoolPlay::Goal SchoolPlay::FleeGoal() {
  const Vector3 here = player_->transform().position();
  const bool fromTeacher = teacher_ && fleeFrom_ == &teacher_->gameObject();
  const Vector3 hunter = fleeFrom_->transform().position();
  // The teacher looks from above its feet, Playtime from where she stands.
  const Vector3 eye = hunter + Vector3(0, fromTeacher ? kTeacherEye : 0, 0);
  const auto* agent = fleeFrom_->GetComponent<NavAgent>();
  const Vector3 heading = agent ? agent->destination() : hunter;
  Goal best{"flee", nullptr, here + (here - hunter)};
  std::vector<Vector3> ends;
  for (int i = 0; i < kFleeDirections; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kFleeDirections;
    for (const float reach : {kFleeNear, kFleeFar}) ends.push_back(here + Vector3(std::sin(angle), 0, std::cos(angle)) * reach);
  }
  const bool fleeing = goal_.kind == "flee";
  if (fleeing) ends.push_back(goal_.point);
  if (auto* wanderer = FindObjectOfType<AILocationSelectorScript>())
    for (int i = 0; i < kHallwayLocations && i < static_cast<int>(wanderer->newLocation.size()); ++i)
      if (wanderer->newLocation[i]) ends.push_back(wanderer->newLocation[i]->transform().position());
  const float pace = Pace(fromTeacher ? teacher_->speed : std::max(agent ? agent->speed : 0.0f, player_->walkSpeed));
  const SceneObject* prize = FindObject("1st Prize");
  const SceneObject* sweeper = FindObject("Gotta Sweep");
  // Playtime runs faster than the bot, and her rope holds it for the teacher: no way past her.
  const auto* playtime = FindObjectOfType<PlaytimeScript>();
  const bool playful = fromTeacher && playtime && playtime->isActiveAndEnabled() && playtime->playCool <= 0;
  const auto* playAgent = playful ? playtime->GetComponent<NavAgent>() : nullptr;
  const float playPace = playAgent ? Pace(std::max(playAgent->speed, player_->walkSpeed)) : 0;
  // The exits' vestibules are dead ends, but for the way out once three exits are reached.
  std::vector<Vector3> vestibules;
  for (NearExitTriggerScript* exit : FindObjectsOfType<NearExitTriggerScript>())
    if (!gc_->finaleMode || gc_->exitsReached < 3 || exitsDone_.count(&exit->gameObject()))
      vestibules.push_back(exit->transform().position());
  float bestScore = -INFINITY;
  for (const Vector3& end : ends) {
    const NavPath mine = Way(end);
    if (mine.corners.empty()) continue;
    Vector3 c = mine.corners.back();
    c.y = here.y;
    // An end where the bot already stands is no flight, however long the shield's hole makes the way.
    if (FlatDistance(c, here) < kFleeShortest) continue;
    const float passes = Passes(here, mine, hunter);
    const NavPath theirs = FindNavPath(hunter, c);
    const float lead = (theirs.corners.empty() ? 2 * mine.length : theirs.length) - mine.length;
    float score = lead + std::min(passes, 20.0f) + Jitter() / 3;
    if (Intercepted(here, mine, hunter, pace)) score -= kDeadEnd;
    if (!InView(eye, c)) score += kHiddenWorth;
    if (FlatDistance(heading, hunter) > kCornerReached && !InView(heading + (eye - hunter), c)) score += kHiddenWorth / 2;
    if (InRoom(c)) score -= kDeadEnd;
    for (const Vector3& vestibule : vestibules)
      if (FlatDistance(c, vestibule) < kVestibuleDepth) score -= kDeadEnd;
    if (playful && Intercepted(here, mine, playtime->transform().position(), playPace)) score -= kDeadEnd / 2;
    if (fleeing && FlatDistance(c, goal_.point) < kCornerReached) score += kKeepCourse;  // no dithering
    for (const SceneObject* other : {prize, sweeper, car_})
      if (other && other->activeInHierarchy() && Passes(here, mine, other->transform().position()) < kKeepClearOf)
        score -= kHiddenWorth;
    if (score > bestScore) bestScore = score, best.point = c;
  }
  return best;
}

SchoolPlay::Goal SchoolPlay::WanderGoal() {
  const Vector3 here = player_->transform().position();
  Goal best{"wander", nullptr, here};
  auto* wanderer = FindObjectOfType<AILocationSelectorScript>();
  if (!wanderer) return best;
  // The farthest place away from the teacher, so that notebooks coming back find the bot alive.
  float bestScore = -INFINITY;
  for (const Ref<SceneObject>& location : wanderer->newLocation) {
    if (!location) continue;
    const Vector3 p = location->transform().position();
    if (FlatDistance(p, here) < 20) continue;
    if (careful_ && car_ && Passes(here, Way(p), car_->transform().position()) < kKeepClearOf) continue;
    const float score = teacher_ && teacher_->isActiveAndEnabled() ? FlatDistance(p, teacher_->transform().position())
                                                                    : -FlatDistance(p, here);
    if (score > bestScore) bestScore = score, best.point = p;
  }
  return best;
}

// ---- acting -----------------------------------------------------------------------------------

void SchoolPlay::JumpTheRope() {
  auto* rope = FindObjectOfType<JumpRopeScript>();
  auto* camera = FindObjectOfType<CameraScript>();
  if (!rope || !camera || camera->gravity <= 0) return;
  // A jump clears the rope from the moment it is higher than the rope needs until it comes down
  // below that again; the bot takes off so that the rope comes down halfway through that span.
  const float v = camera->initVelocity, g = camera->gravity, clear = kRopeClearance;
  const float root = std::sqrt(std::max(0.0f, v * v - 2 * g * clear));
  const float rises = (v - root) / g, falls = (v + root) / g;
  const float takeOff = (rises + falls) / 2;
  const bool swinging = rope->jumpStarted && !rope->ropeHit;
  input_.Hold(InputAction::Jump, swinging && camera->jumpHeight <= 0 && rope->ropePosition <= takeOff);
}

// The rope holds the bot where it stands for 47 s at the least, time for the teacher to come. The
// scissors cut it at once; the teleporter, which ends it too by moving the bot, is kept for the
// teacher coming, and the soda, aimed from the spot, keeps it off.
bool SchoolPlay::LeaveTheRope() {
  if (UseHeld(kScissors)) return true;
  if (!Hunting() || !teacher_->canChase) return false;
  const Vector3 here = player_->transform().position();
  const float way = TeacherWay(here);
  const bool seen = TeacherSees();
  if ((way < kTeleportOffRope || (seen && way < kTeleportOffRope * 2)) && UseHeld(kTeleporter)) return true;
  if (seen && FlatDistance(here, teacher_->transform().position()) < kSodaWithin && Held(kSoda))
    UseAimed(kSoda, teacher_->transform().position());
  return false;
}

bool SchoolPlay::UseItems() {
  if (!careful_) return false;
  const Vector3 here = player_->transform().position();
  const bool hunted = Hunting() && teacher_->canChase;
  const float distance = hunted ? FlatDistance(here, teacher_->transform().position()) : INFINITY;
  const auto* prize = FindObjectOfType<FirstPrizeScript>();
  const bool charged = prize && prize->isActiveAndEnabled() && prize->playerSeen &&
                       FlatDistance(here, prize->transform().position()) < kPrizeWithin;
  // What to use now, the first of these that is held: the soda at the teacher close by, the
  // teleporter when it is closer still, the energy bar and the sweet to keep running; against the
  // robot racing at the bot, the boots that keep the bot's feet. The scissors are kept for the
  // rope, which holds the bot far longer than the robot carries it.
  std::vector<int> wanted;
  if (distance < kSodaWithin && TeacherSees()) wanted.push_back(kSoda);
  if (distance < kTeleportWithin) wanted.push_back(kTeleporter);
  if (goal_.kind == "flee" && player_->stamina < kRunFrom) wanted.push_back(kEnergyBar);
  if (goal_.kind == "flee" && distance < kSodaWithin * 2) wanted.push_back(kSweet);
  if ((charged || player_->hugging || player_->sweeping) && !player_->bootsActive) wanted.push_back(kBoots);
  for (const int item : wanted) {
    if (!Held(item)) continue;
    if (item == kSoda) {
      // The soda sprays where the bot looks: it stands and turns to the teacher first.
      input_.ReleaseAll();
      UseAimed(item, teacher_->transform().position());
      return true;
    }
    UseHeld(item);
    return false;
  }
  return false;
}

void SchoolPlay::UseAimed(int item, const Vector3& at) {
  Face(at);
  const float current = math::EulerAngles(player_->transform().rotation()).y;
  if (std::abs(math::DeltaAngle(current, Yaw(Flat(at - player_->transform().position())))) < kAimedWithin) UseHeld(item);
}

bool SchoolPlay::Held(int item) const { return std::find(gc_->item.begin(), gc_->item.end(), item) != gc_->item.end(); }

// Selects the item's slot, then uses it; false when it is not held.
bool SchoolPlay::UseHeld(int item) {
  const auto held = std::find(gc_->item.begin(), gc_->item.end(), item);
  if (held == gc_->item.end()) return false;
  const int slot = static_cast<int>(held - gc_->item.begin());
  if (gc_->itemSelected != slot) {
    input_.Tap(static_cast<InputAction>(static_cast<int>(InputAction::Slot0) + slot));
  } else if (now_ - lastUse_ >= kClickEvery) {
    input_.Tap(InputAction::UseItem);
    lastUse_ = now_;
    Decide("use", {{"item", item}});
  }
  return true;
}

void SchoolPlay::Face(const Vector3& point) {
  const Vector3 here = player_->transform().position();
  const float current = math::EulerAngles(player_->transform().rotation()).y;
  const float wanted = Yaw(Flat(point - here));
  const float turn = math::DeltaAngle(current, wanted);
  const float most = kTurnPerSecond * std::max(Time::unscaledDeltaTime, 1e-3f);
  const float per = player_->mouseSensitivity * static_cast<float>(player_->flipaturn == 0 ? 1 : player_->flipaturn);
  if (per != 0) input_.Turn(std::clamp(turn, -most, most) / per);
}

bool SchoolPlay::ClickWhenAimed(SceneObject& target, float reach) {
  const Vector3 here = player_->transform().position();
  if (FlatDistance(here, target.transform().position()) >= reach) return false;
  Face(target.transform().position());
  const auto hit = CastAimingRay();
  if (!hit || !hit->object || !Within(*hit->object, target))
    return true;
  if (now_ - lastClick_ >= kClickEvery) {
    input_.Tap(InputAction::Interact);
    lastClick_ = now_;
  }
  return true;
}

bool SchoolPlay::OpenDoorAhead(size_t next) {
  const Vector3 here = player_->transform().position();
  for (DoorScript* door : FindObjectsOfType<DoorScript>()) {
    if (!door->barrier || !door->barrier->enabled || door->DoorLocked() || !door->trigger) continue;
    const Vector3 at = door->transform().position();
    // The spray acts from nearer than a hand opens the door.
    const bool spray = careful_ && door->silentOpens <= 0 && Hunting() && Held(kDoorSpray);
    const float reach = std::min(door->openingDistance, spray ? kSprayReach : 12.0f) - 1;
    if (FlatDistance(here, at) >= reach) continue;
    // Only a door on the way: a way through a doorway turns at its jambs, so one of the next two
    // corners, or the line to them, is in the door.
    const Vector3 side = door->transform().right() * kClassroomDoorHalfWidth;
    bool onTheWay = false;
    Vector3 from = here;
    for (size_t i = next; i < path_.corners.size() && i < next + 2 && !onTheWay; ++i) {
      onTheWay = FlatDistance(path_.corners[i], at) < kClassroomDoorHalfWidth + 1 ||
                 SegmentsCross(from, path_.corners[i], at - side, at + side);
      from = path_.corners[i];
    }
    if (!onTheWay) continue;
    if (careful_ && goal_.kind != "flee" && door->silentOpens <= 0 && TeacherWay(at) < kDoorTooClose && !InRoom(here)) {
      // The teacher would hear it and be at the door before the bot is out again.
      if (goal_.object) avoidUntil_[goal_.object] = now_ + kAvoidSeconds / 2;
      lastChoice_ = -1;
      Decide("door too near the teacher", {{"x", at.x}, {"z", at.z}});
      return false;
    }
    if (doorInWay_ != door) Decide("door", {{"x", at.x}, {"z", at.z}});
    doorInWay_ = door;
    Face(at);
    const auto hit = CastAimingRay();
    if (hit && hit->collider == door->trigger.get() && spray) {
      UseHeld(kDoorSpray);
    } else if (hit && hit->collider == door->trigger.get() && now_ - lastClick_ >= kClickEvery) {
      input_.Tap(InputAction::Interact);
      lastClick_ = now_;
      lastDoor_ = now_;
    }
    return true;
  }
  return false;
}

void SchoolPlay::Follow(const Goal& goal) {
  const Vector3 here = player_->transform().position();
  const bool fleeing = goal.kind == "flee";

  if ((goal.kind == "notebook" || goal.kind == "pickup") && goal.object) {
    auto* notebook = goal.object->GetComponent<NotebookScript>();
    const float reach = notebook ? notebook->openingDistance - 1.5f : kPickupReach;
    if (ClickWhenAimed(*goal.object, reach)) {
      if (now_ - goalChosenAt_ > 6) avoidUntil_[goal.object] = now_ + kAvoidSeconds;  // cannot be aimed at from here
      return;
    }
  }

  if (plannedAt_ < 0 || now_ - plannedAt_ >= kReplanSeconds) {
    path_ = Way(goal.point);
    plannedAt_ = now_;
  }
  // The first corner is where the way was planned from, behind the bot by now.
  Vector3 next = goal.point;
  size_t nextIndex = path_.corners.size();
  for (size_t i = 1; i < path_.corners.size(); ++i)
    if (FlatDistance(path_.corners[i], here) > kCornerReached) {
      next = path_.corners[i];
      nextIndex = i;
      break;
    }

  // Caught on a wall's corner in a flight, the bot has no seconds to lose.
  if (stuckFor_ > (fleeing ? kStuckFleeing : kStuckSeconds)) {
    if (goal.object) avoidUntil_[goal.object] = now_ + kAvoidSeconds;
    unstickUntil_ = now_ + 0.8;
    unstickSide_ = -unstickSide_;
    stuckFor_ = 0;
    Decide("unstick", {{"x", here.x}, {"z", here.z}});
  }
  const bool unsticking = now_ < unstickUntil_;

  if (!fleeing && !unsticking && PlaytimeAhead(nextIndex)) {
    // Once Playtime sees the bot she outruns it: out of her view, it waits for her to pass.
    if (waitingSince_ < 0) {
      waitingSince_ = now_;
      Decide("wait for Playtime", {{"x", here.x}, {"z", here.z}});
    }
    if (now_ - waitingSince_ > kWaitAtMost && goal.object) {
      avoidUntil_[goal.object] = now_ + kAvoidSeconds / 2;
      lastChoice_ = -1;
    }
    input_.ReleaseAll();
    Face(next);
    return;
  }
  waitingSince_ = -1;
  wantsToMove_ = true;
  if (!unsticking && OpenDoorAhead(nextIndex)) {
    input_.Hold(InputAction::MoveForward, false);
    input_.Hold(InputAction::Run, false);
    return;
  }
  if (!unsticking) Face(next);
  const float current = math::EulerAngles(player_->transform().rotation()).y;
  const bool onCourse = std::abs(math::DeltaAngle(current, Yaw(Flat(next - here)))) < kWalkWithin;
  input_.Hold(InputAction::MoveForward, onCourse || unsticking);
  input_.Hold(InputAction::MoveBackward, false);
  input_.Hold(InputAction::MoveLeft, unsticking && unstickSide_ < 0);
  input_.Hold(InputAction::MoveRight, unsticking && unstickSide_ > 0);
  // Running is for a flight with the teacher in sight or close, for getting out of a room whose
  // door the teacher heard open, and in short bursts on the way to a goal, which keep most of the
  // bar for the next flight; otherwise the bar fills. Holding the run key on an
  // empty bar would keep it from filling, so the bot lets go at 0.
  const bool hunted = careful_ && Hunting() && teacher_->canChase;
  // While the shield is on the teacher cannot come near enough to catch: a time to let the bar fill.
  // Nor does it run in a flight or on an errand where the principal sees it, unless the teacher is
  // at its heels: a detention holds it in the office with the teacher told where. Out of a room
  // whose door the teacher heard it hurries even in his view: the teacher at the door costs more.
  const float teacherWay = fleeing ? TeacherWay(here) : INFINITY;
  const bool fromTeacher = fleeFrom_ == (teacher_ ? &teacher_->gameObject() : nullptr);
  const bool pressed = fleeing && (fromTeacher ? TeacherSees() || teacherWay < kRunWithin : PlaytimeComing() != nullptr) &&
                       !Sheltered() && (teacherWay < kNearWithin / 2 || !Watched("Principal of the Thing"));
  const bool doorHeard = hunted && now_ - lastDoor_ < kHurryAfterDoor;
  const bool wayOut = goal.kind == "exit" && gc_->exitsReached >= 3;
  const bool errand = careful_ && !fleeing && goal.kind != "wander" && !Watched("Principal of the Thing");
  const bool hurry = (doorHeard && player_->stamina > kReserve) || (errand && player_->stamina > kErrandReserve);
  running_ = (pressed || hurry || wayOut) && player_->stamina > 0;
  input_.Hold(InputAction::Run, running_);
}

}  // namespace zudav

