#pragma once
// Every asset the app ships, gathered from the app's own tables. A subsystem
// that brings a table adds its mapping function here and to catalog.cpp.

#include <vector>

#include "recipe.h"

namespace assetgen {

std::vector<Asset> startupAssets();

// Every loop the compás player and the solo-compás panel name.
std::vector<Asset> loopAssets();

// Every take of the dance clip tables, embedded and served, but for those the
// start-up set already makes.
std::vector<Asset> clipAssets();

// The karaoke's three stems of every song, embedded and served.
std::vector<Asset> karaokeAssets();

std::vector<Asset> allAssets();

// The instrument a loop's name carries as a digit.
Instrument instrumentForDigit(int digit);

}  // namespace assetgen
