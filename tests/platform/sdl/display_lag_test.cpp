/*
 * Feeds DisplayLag one picture time after another and checks that its answer follows the usual
 * recent time, not a single slow picture.
 */
#include "platform/sdl/display_lag.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(DisplayLag, OneSlowPictureMovesNothingASteadyChangeIsFollowed) {
  DisplayLag lag;
  EXPECT_EQ(lag.add(900), 900) << "the first picture is all there is";
  for (int i = 0; i < 8; ++i) lag.add(4);
  EXPECT_EQ(lag.add(4), 4) << "a slow first drawing is forgotten";
  EXPECT_EQ(lag.add(300), 4);
  double now = 0;
  // Five in a row are enough to move the answer from 4.
  for (int i = 0; i < 5; ++i) now = lag.add(12);
  EXPECT_EQ(now, 12) << "most of the last pictures took 12 ms";
}

}  // namespace
}  // namespace plat
