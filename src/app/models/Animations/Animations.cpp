// The eight members of the animation family, one row each, all built on ArmatureAnimation.
#include "app/models/Animations/ArmatureAnimation.h"
#include "app/models/Animations/Biaoti_Animation.h"
#include "app/models/Animations/Dianjijixu_Animation.h"
#include "app/models/Animations/Login1_Animation.h"
#include "app/models/Animations/Login1_TanqiAni.h"
#include "app/models/Animations/Login2_Animation.h"
#include "app/models/Animations/Login3_Animation.h"
#include "app/models/Animations/Login4_Animation.h"
#include "app/models/Animations/Login4_Huoyan.h"
#include "app/models/GameConstant/GameConstant.h"

namespace {
using GameConstant::DialogLayer1;
using GameConstant::DialogLayer2;
// Readable values for ArmatureInfo::centred. With kGiven, play uses the position passed by the
// caller; with kCentre, that position is ignored.
constexpr bool kCentre = true;
constexpr bool kGiven = false;

//                              export and armature     movement   z-order       position
ArmatureAnimation MN_biaoti_amature   {{"MN_biaoti",          "biaoti",  1,            kCentre}};
// Folder, file and armature share the first string, while the second names a movement inside the
// export. Both must match the exported data exactly, so renaming a C++ variable is harmless but
// changing a string is not.
ArmatureAnimation Dianjijixu_amature  {{"Dianjijixu",         "jixu",    DialogLayer2, kGiven}};
ArmatureAnimation login1_amature      {{"Login1",             "Login1",  DialogLayer2, kCentre}};
// Played at a given point on the same layer as login1_amature; the two have separate handles and
// are removed separately.
ArmatureAnimation login1Tanqi_amature {{"Login1_ZhayanTanqi", "tanqi",   DialogLayer2, kGiven}};
ArmatureAnimation login2_armature2    {{"Login2",             "Login2",  DialogLayer2, kCentre}};
ArmatureAnimation login3_armature2    {{"Login3",             "Login3",  DialogLayer2, kCentre}};
ArmatureAnimation login4_armature2    {{"Login4",             "Login4",  DialogLayer2, kCentre}};
// Uses DialogLayer1 where login4_armature2 uses DialogLayer2, which keeps the fire behind the
// other animation when both share a parent.
ArmatureAnimation login4Huoyan_amature{{"Login3_Huoyan",      "huo",     DialogLayer1, kCentre}};
}  // namespace

// Each wrapper class drives one file-level object, so all callers share its single handle. Playing
// twice without a removal in between leaves the first armature in its parent, and removeAnimation
// then reaches only the second.
void Biaoti_Animation::play(platform::Node& stage) { MN_biaoti_amature.play(stage); }
void Biaoti_Animation::removeAnimation() { MN_biaoti_amature.remove(); }

// x and y take effect because this row is marked kGiven.
void Dianjijixu_Animation::play(platform::Node& stage, float x, float y) { Dianjijixu_amature.play(stage, {x, y}); }
void Dianjijixu_Animation::removeAnimation() { Dianjijixu_amature.remove(); }

// No position is passed; the default is never used, since the row is centred.
void Login1_Animation::play(platform::Node& stage) { login1_amature.play(stage); }
void Login1_Animation::removeAnimation() { login1_amature.remove(); }

void Login1_TanqiAni::play(platform::Node& stage, float x, float y) { login1Tanqi_amature.play(stage, {x, y}); }
void Login1_TanqiAni::removeAnimation() { login1Tanqi_amature.remove(); }

void Login2_Animation::play(platform::Node& stage) { login2_armature2.play(stage); }
void Login2_Animation::removeAnimation() { login2_armature2.remove(); }

void Login3_Animation::play(platform::Node& stage) { login3_armature2.play(stage); }
void Login3_Animation::removeAnimation() { login3_armature2.remove(); }

void Login4_Animation::play(platform::Node& stage) { login4_armature2.play(stage); }
void Login4_Animation::removeAnimation() { login4_armature2.remove(); }

void Login4_Huoyan::play(platform::Node& stage) { login4Huoyan_amature.play(stage); }
// Removes only the fire; Login4_Animation has to be removed by its own call.
void Login4_Huoyan::removeAnimation() { login4Huoyan_amature.remove(); }
