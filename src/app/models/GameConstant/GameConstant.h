// z-order layers of the running scene: higher lies above; equal values stack by insertion.
#pragma once

namespace GameConstant {
inline constexpr int UIBase = 0;
inline constexpr int UILayer1 = UIBase + 1;
inline constexpr int UILayer2 = UIBase + 2;
inline constexpr int HelpBase = 10;
inline constexpr int HelpLayer1 = HelpBase + 1;
inline constexpr int HelpLayer2 = HelpBase + 2;
inline constexpr int AnimationBase = 50;
inline constexpr int AnimationLayer1 = AnimationBase;
inline constexpr int AnimationLayer2 = AnimationBase + 1;
inline constexpr int AnimationLayer3 = AnimationBase + 2;
inline constexpr int DialogBase = 100;
inline constexpr int DialogLayer1 = DialogBase;
inline constexpr int DialogLayer2 = DialogBase + 1;
inline constexpr int DialogLayer3 = DialogBase + 2;
inline constexpr int DialogLayer4 = DialogBase + 3;
}  // namespace GameConstant
