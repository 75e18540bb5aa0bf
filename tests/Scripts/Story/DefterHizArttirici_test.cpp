/*
 * Checks the speed-up on collecting notebooks by loading the story scene twice, with the switch
 * off and on, and comparing three speeds.
 */
#include "Scripts/Story/DefterHizArttirici.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

TEST(DefterHizArttirici, EveryNotebookSpeedsThePlayerAndTheTeacherWhereSwitchedOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    test::SchoolFixture s("story");
    s.world.Step();
    GameControllerScript& gc = s.gc();
    gc.hizArttirici->arttirabilirmi = on;
    // Each notebook multiplies the current speed, so the gains compound: ten take walking from 10
    // to about 23.67. Switched off, all three keep their authored values.
    for (int i = 0; i < 10; ++i) gc.CollectNotebook();
    // The scene authors 10 and 16 for the player and 20 for the teacher.
    EXPECT_NEAR(gc.player->walkSpeed, on ? 10 * std::pow(1.09, 10) : 10, 1e-3);
    EXPECT_NEAR(gc.player->runSpeed, on ? 16 * std::pow(1.095, 10) : 16, 1e-3);
    EXPECT_NEAR(gc.velkoScrpt->speed, on ? 20 * std::pow(1.1, 10) : 20, 1e-3);
  }
}

}  // namespace
}  // namespace zudav
