// One save of a full document (all seventeen keys) through the real save facility: JSON,
// XXTEA and the atomic write with its flush, into a temporary folder.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "TempFolder.h"

#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Yimai/FangziYimai.h"
#include "build_settings.h"
#include "platform/SaveFacility.h"

namespace {

// The data folder of one run; the save facility forgets it at the end.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    if (!folder_.created()) throw std::runtime_error("cannot create a temporary folder");
    platform::SaveFacility::setDataFolder(folder_.path().string());
  }
  ~TemporaryDataFolder() {
    platform::SaveFacility::reset();
    platform::SaveFacility::setDataFolder("");
  }

 private:
  bench::TempFolder folder_;
};

void BM_SaveFullDocument(benchmark::State& state) {
  TemporaryDataFolder folder;
  platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
  VeskJiangquan::set(1234000);
  for (int tier = 1; tier <= 10; ++tier) {
    FangziYimai::set_I(tier, tier % 2 == 0);
    Chengjiu_fangzi::setIndex_Value(tier, tier * 3);
  }
  // Every writer once, so GameData holds all seventeen keys.
  for (auto write : {GameDataRW::writeFirstLoginRecord, GameDataRW::writeMusicAndSound, GameDataRW::writeEwaiHuocang,
                     GameDataRW::writeLoginDay, GameDataRW::writeVeskJiangquan, GameDataRW::writeTeachShown,
                     GameDataRW::writeYipinglunDialog, GameDataRW::writeFangziYimai, GameDataRW::writeCheziYimai,
                     GameDataRW::writeMeiziYimai, GameDataRW::writeChengjiu_fangzi, GameDataRW::writeChengjiu_chezi,
                     GameDataRW::writeChengjiu_meizi, GameDataRW::writeMingci})
    write();
  int n = 0;
  for (auto _ : state) {
    Mingci::set(51326 - (++n % 2));
    GameDataRW::writeMingci();  // one key changed, the whole table saved
  }
}
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
