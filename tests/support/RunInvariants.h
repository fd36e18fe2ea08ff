// The five things that hold at every moment of a run, whatever the player taps: money never
// below 0, free space + units held = capacity, at most five kinds held (the three held-goods
// lists aligned), health and reputation in 1..100, week in 0..52.
//
//   test_support::expectRunInvariants("after tap 17 on Button_mairu");
#pragma once
#include <string>
#include <vector>

namespace test_support {

// One sentence per invariant broken right now (empty when all hold).
std::vector<std::string> runInvariantViolations();

// Adds a test failure per broken invariant, prefixed by `when`; returns whether all held.
bool expectRunInvariants(const std::string& when);

}  // namespace test_support
