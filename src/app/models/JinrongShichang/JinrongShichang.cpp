/*
 * Draws at most one price scale to move and then hands over to the deposit, which moves regardless
 * of that draw.
 */
#include "app/models/JinrongShichang/JinrongShichang.h"

#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Cunkuan_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"
#include "platform/Random.h"

void JinrongShichang::change(Stage& stage) {
  Wujia_change(stage);
  Cunkuan_zhangdie::change(stage);
}

void JinrongShichang::Wujia_change(Stage& stage) {
  // This draw is separate from the next, so each scale's chance is 1/2 times 1/3.
  if (platform::Random::uniform(1, 2) == 1) return;
  switch (platform::Random::uniform(1, 3)) {
    case 1: Fangjia_zhangdie::change(stage); break;
    case 2: Chejia_zhangdie::change(stage); break;
    default: Meizi_zhangdie::change(stage); break;
  }
}
