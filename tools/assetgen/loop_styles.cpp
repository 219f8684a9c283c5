#include "loop_styles.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "loopplayer/palo_table.h"

namespace assetgen {
namespace {

// The meters the palos are counted in.
enum class Meter { Twelve, Seguiriya, Binary, SixEight, Sevillanas };

struct MeterShape {
  int beats;
  std::array<int, 5> grouping;
  int subdivision;  // pulses per count
  int openingCount;
  int compases;
};

constexpr MeterShape shapeOf(Meter meter) {
  switch (meter) {
    case Meter::Twelve:  // twelve counts 3+3+2+2+2, opening on 12 as their clocks do
      return {12, {3, 3, 2, 2, 2}, 2, 12, 1};
    case Meter::Seguiriya:  // twelve quick pulses 2+2+3+3+2, the clock opening on pulse 2
      return {12, {2, 2, 3, 3, 2}, 2, 2, 1};
    case Meter::Binary:  // two bars of four, opening on the last count
      return {8, {4, 4}, 2, 8, 1};
    case Meter::SixEight:  // four bars of 6/8: eight counts of three pulses
      return {8, {2, 2, 2, 2}, 3, 8, 1};
    case Meter::Sevillanas:  // bars of three, two per loop
      return {3, {3}, 2, 1, 2};
  }
  return {};
}

struct WayOfPlaying {
  int code;
  std::string_view palo;
  Meter meter;
  LoopFeel feel;
  std::string_view why;
};

// Every loop code's way of playing its palo. Letters per pulse, a space
// between counts (count 1 first, whatever count the loop opens on): 'R' a
// golpe, 'A' an accent, 'S' a muted accent, 'x' a plain clap, 's' a muted
// one, 'o' a soft clap off the beat, '.' a rest. The accented counts are
// those struck R, A or S on the beat.
constexpr WayOfPlaying kWays[] = {
    // Soleá and its panel (code 13 is Alegrías', below).
    {0, "Soleá", Meter::Twelve, {"a compás", "s. s. A. s. s. A. s. A. s. A. s. A."},
     "the five accents of the twelve, 3 6 8 10 12, clear and heavy; muted hands between, for its slow solemn walk"},
    {100, "Soleá", Meter::Twelve, {"claras", "x. x. Ao x. x. Ao x. Ao x. Ao x. Ao"},
     "every count a bright clara, a second clap answering each accent off the beat"},
    {102, "Soleá", Meter::Twelve, {"sordas", "so so So so so So so So so So so So"},
     "cupped sordas on every half count, the accents only louder: the soft bed a cante is sung over"},
    // Alegrías and its panel.
    {1, "Alegrías", Meter::Twelve, {"a compás", "xo x. A. xo x. A. x. A. x. A. xo R."},
     "bright claras, a lift off the beat after 1 and 4, the compás closed hard on 12: the cantiñas' festive swing"},
    {111, "Alegrías", Meter::Twelve, {"contratiempo", ".o .o Ao .o .o Ao .o Ao .o Ao .o Ao"},
     "the plain counts left to the dancer, the hands only off the beat and on the five accents"},
    {12, "Alegrías", Meter::Twelve, {"llamada", "x. x. A. x. x. A. R. R. .. R. .. .."},
     "the call: golpes on 7, 8 and 10, then the held breath of 11 and 12"},
    {13, "Alegrías", Meter::Twelve, {"remate", "xo xo A. xo xo A. xo A. xo R. .. R."},
     "off-beats running up to the close, the phrase cut off on 10 and sealed on 12"},
    {14, "Alegrías", Meter::Twelve, {"a doble", "xo xo Ao xo xo Ao xo Ao xo Ao xo Ao"},
     "every half count clapped, for the quick escobilla"},
    {15, "Alegrías", Meter::Twelve, {"silencio", ".. .. A. s. s. A. s. A. s. A. s. A."},
     "the silencio's hush: 1 and 2 left out, the rest muted under the accents"},
    {16, "Alegrías", Meter::Twelve, {"cierre", "x. x. A. x. x. A. x. A. x. R. R. R."},
     "the cierre: golpes on 10, 11 and 12 bring the dance to a stop"},
    // Fandangos and its panel.
    {3, "Fandangos", Meter::Twelve, {"a compás", "x. xo A. x. xo A. x. xo A. x. xo A."},
     "Huelva's ternary twelve: four groups of three closing on 3 6 9 12, a lilt after each group's middle count"},
    {31, "Fandangos", Meter::Twelve, {"abandolao", "A. x. x. A. x. x. A. x. x. A. x. x."},
     "the bandola's swing: each group of three heavy on its first count"},
    {32, "Fandangos", Meter::Twelve, {"contratiempo", ".o .o A. .o .o A. .o .o A. .o .o A."},
     "claps off the beat, the four accents of the groups alone on it"},
    {33, "Fandangos", Meter::Twelve, {"sordas", "so so So so so So so so So so so So"},
     "muted hands through the twelve, the group closes only louder"},
    {34, "Fandangos", Meter::Twelve, {"cierre", "x. xo A. x. xo A. x. xo A. R. R. R."},
     "the last group struck as three golpes to close"},
    // Bulerías al golpe and Jaleos, and the al golpe panel.
    {4, "Bulerías al golpe", Meter::Twelve, {"al golpe", "x. x. A. x. xo R. x. A. x. A. xo R."},
     "every count struck, golpes on 6 and 12 each lifted into by a clap off the beat: the jaleo's straight drive"},
    {41, "Bulerías al golpe", Meter::Twelve, {"contratiempo", ".o .o A. .o .o A. .o A. .o A. .o R."},
     "the beat left silent, claps off it, the accents and the golpe on 12 on it"},
    {42, "Bulerías al golpe", Meter::Twelve, {"remate", "x. x. A. x. x. R. .. R. .. R. .. .."},
     "the remate: golpes on 6, 8 and 10 and the stop before 12"},
    {43, "Bulerías al golpe", Meter::Twelve, {"a seis", "x. x. Ao x. x. Ao x. x. Ao x. x. Ao"},
     "the bulería in halves of six, accents on 3 and 6 of each, clapped back off the beat"},
    {44, "Bulerías al golpe", Meter::Twelve, {"sordas", "so so So so so So so So so So so So"},
     "muted hands under the five accents, to sing over"},
    // Bulerías al 12 and its panel (code 2 keeps the al golpe clock).
    {21, "Bulerías al 12", Meter::Twelve, {"a contratiempo", "xo xo Ao xo xo Ao xo Ao xo Ao xo Ro"},
     "driving: a clap against every beat, the compás starting and ending on a hard 12"},
    {2, "Bulerías al 12", Meter::Twelve, {"a compás", "x. x. A. x. x. A. x. A. x. A. x. A."},
     "the plain twelve, one clap a count, to learn the accents by"},
    {211, "Bulerías al 12", Meter::Twelve, {"contratiempo", ".o .o Ao .o .o Ao .o Ao .o Ao .o Ao"},
     "only the off-beats and the five accents"},
    {212, "Bulerías al 12", Meter::Twelve, {"remate", "xo xo Ao xo xo Ro .. R. .. R. .. .."},
     "the remate on 6, 8 and 10, cut off before 12"},
    {213, "Bulerías al 12", Meter::Twelve, {"llamada", "xo xo A. xo xo A. R. R. .. R. .. .."},
     "the call: golpes on 7, 8 and 10"},
    // Bulerías de Jerez and its panel.
    {23, "Bulerías de Jerez", Meter::Twelve, {"de Jerez", "s. s. Ao s. s. Ao xo A. xo A. .o R."},
     "muted first counts, a clap off the beat after 3 and 6, the second half driving, a breath on 11 before 12"},
    {231, "Bulerías de Jerez", Meter::Twelve, {"contratiempo", ".o .o A. .o .o A. .o A. .o A. .o A."},
     "the hands only off the beat and on the accents"},
    {233, "Bulerías de Jerez", Meter::Twelve, {"remate", "s. s. Ao s. s. R. .. R. .. R. .. .."},
     "golpes on 6, 8 and 10 and the stop"},
    {234, "Bulerías de Jerez", Meter::Twelve, {"a seis", "x. x. Ao x. x. Ao x. x. Ao x. x. Ao"},
     "two halves of six"},
    {235, "Bulerías de Jerez", Meter::Twelve, {"sordas", "so so So so so So so So so So so So"},
     "muted hands under the accents"},
    {236, "Bulerías de Jerez", Meter::Twelve, {"cierre", "s. s. Ao s. s. Ao xo A. xo R. R. R."},
     "golpes on 10, 11 and 12 close it"},
    // Seguiriya and its panel.
    {5, "Seguiriya", Meter::Seguiriya, {"a compás", "A. x. A. x. A. x. x. A. x. x. A. x."},
     "five uneven counts of twelve quick pulses, 2+2+3+3+2, each struck where it starts: the long 3 and 4 limp"},
    {51, "Seguiriya", Meter::Seguiriya, {"sordas", "Ss s. Ss s. Ss s. s. Ss s. s. Ss s."},
     "muted hands, each of the five counts answered by a muted clap off its first pulse"},
    {52, "Seguiriya", Meter::Seguiriya, {"golpes", "R. .. A. .. A. .. .. A. .. .. R. .."},
     "only the five counts, heavy at the start and at the close"},
    {53, "Seguiriya", Meter::Seguiriya, {"a doble", "Ao xo Ao xo Ao xo xo Ao xo xo Ao xo"},
     "every half pulse clapped"},
    // Tientos and its panel: slow, heavy, the off-beat dragged late.
    {6, "Tientos", Meter::Binary, {"a compás", "R. xo x. x. R. xo x. x.", 0.67},
     "slow and heavy: golpes on the bars' first counts, the clap after 2 dragged towards 3"},
    {61, "Tientos", Meter::Binary, {"sordas", "S. s. so so S. s. so so", 0.67},
     "muted, the dragged off-beats moved on to 3 and 4, leaning into the next bar"},
    {62, "Tientos", Meter::Binary, {"arrastre", "R. .. .o A. R. .. .o A.", 0.67},
     "the drag: 2 left out, a late clap into a struck 4"},
    {63, "Tientos", Meter::Binary, {"a doble", "Ro xo xo xo Ro xo xo xo", 0.67},
     "every dragged half count clapped"},
    // Rumba and its panel: the guitar's push off the beat.
    {8, "Rumba", Meter::Binary, {"a compás", "A. xR x. xR A. xR x. xR"},
     "the strum's push: soft counts, a hard clap after 2 and 4 as the guitar's up-stroke lands"},
    {81, "Rumba", Meter::Binary, {"ventilador", "Ao xo Ao xo Ao xo Ao xo"},
     "the ventilador: down on every count, up between, 1 and 3 heavy"},
    {82, "Rumba", Meter::Binary, {"sordas", "Ss sS ss sS Ss sS ss sS"},
     "muted hands on every half count, the push after 2 and 4 still the loudest"},
    {83, "Rumba", Meter::Binary, {"contratiempo", "A. .R .o .R A. .R .o .R"},
     "only the push and the bars' first counts"},
    // Tangos and its panel.
    {9, "Tangos", Meter::Binary, {"a compás", "A. xo x. xo A. xo x. xo"},
     "four to the bar, the first count struck, a clap off the beat after the others: the tango's bounce"},
    {91, "Tangos", Meter::Binary, {"primer tiempo mudo", ".. xo x. Ao .. xo x. Ao"},
     "the silent first beat: the hands rest on 1 and land on 4, as the tango is danced"},
    {92, "Tangos", Meter::Binary, {"contratiempo", ".o .o .o A. .o .o .o A."},
     "only off the beat, then 4"},
    {93, "Tangos", Meter::Binary, {"sordas", "S. s. ss s. S. s. ss s."},
     "muted hands, one muted clap off the beat after 3 leaning into 4"},
    {94, "Tangos", Meter::Binary, {"a doble", "Ao xo xo xo Ao xo xo xo"},
     "every half count"},
    {95, "Tangos", Meter::Binary, {"remate", "A. xo x. xo A. R. R. .."},
     "the second bar closed by golpes on 6 and 7 and a rest"},
    // The two 6/8 palos.
    {10, "Tanguillos", Meter::SixEight, {"a compás", "R.o x.o A.x .x. R.o x.o A.x .x."},
     "Cádiz's swung 6/8: a bar of two heavy counts, a bar of three (the hemiola), the pulse between swinging"},
    {11, "Zapateado", Meter::SixEight, {"a compás", "R.x x.x A.x x.x A.x x.x A.x x.x"},
     "its own brisk 6/8: the strong 1, every bar's first count accented, all three pulses walked like heels"},
    // Sevillanas and its panel.
    {7, "Sevillanas", Meter::Sevillanas, {"a compás", "A. x. xo A. xo x."},
     "bars of three struck on 1, the second bar answering the first"},
    {71, "Sevillanas", Meter::Sevillanas, {"sordas", "Ss s. s. Ss s. s."},
     "muted hands for singing the copla, a muted answer off each bar's first count"},
};

const WayOfPlaying& wayOf(int loopCode) {
  for (const auto& way : kWays)
    if (way.code == loopCode) return way;
  throw std::invalid_argument("no loop style for code " + std::to_string(loopCode));
}

// The clock of the code shows the opening count from the first tick that
// carries its start frame; every count after it lasts the same whole ticks.
ClockTicks clockTicksFor(int loopCode, const LoopStyle& style) {
  const velzora::ClockCycle* cycle = velzora::clockOfCode(velzora::LoopCode{loopCode});
  if (!cycle) return {};
  const int counts = style.rhythm.beats * style.compases;
  int first = 0;
  while (first < cycle->ticks && velzora::frameForTick(*cycle, first) != cycle->startFrame) ++first;
  if (cycle->ticks % counts != 0 || first == cycle->ticks)
    throw std::invalid_argument("the clock of code " + std::to_string(loopCode) + " does not fit its loop");
  return {cycle->ticks, first};
}

}  // namespace

std::string strokesOf(std::string_view written) {
  std::string strokes;
  for (char c : written)
    if (c != ' ') strokes += c;
  return strokes;
}

std::string strokesOfLoop(const RhythmLoop& loop) {
  if (!loop.feel.strokes.empty()) return strokesOf(loop.feel.strokes);
  // Without a way of playing: one stroke a count, the accents harder.
  std::string strokes;
  for (int c = 0; c < loop.rhythm.beats * loop.compases; ++c) {
    strokes += loop.rhythm.isAccent(c % loop.rhythm.beats + 1) ? 'A' : 'x';
    strokes.append(std::size_t(std::max(1, loop.rhythm.subdivision) - 1), '.');
  }
  return strokes;
}

bool struckAsAccent(char stroke) { return stroke == 'R' || stroke == 'A' || stroke == 'S'; }

LoopStyle loopStyleForCode(int loopCode) {
  if (loopCode < 0) throw std::invalid_argument("no loop style for code " + std::to_string(loopCode));
  const WayOfPlaying& way = wayOf(loopCode);
  const MeterShape shape = shapeOf(way.meter);
  LoopStyle style;
  style.rhythm.beats = shape.beats;
  for (int length : shape.grouping)
    if (length > 0) style.rhythm.grouping.push_back(length);
  style.rhythm.subdivision = shape.subdivision;
  style.openingCount = shape.openingCount;
  style.compases = shape.compases;
  style.feel = way.feel;
  style.feel.palo = way.palo;
  style.feel.loopCode = loopCode;
  const std::string strokes = strokesOf(way.feel.strokes);
  if (int(strokes.size()) != shape.beats * shape.compases * shape.subdivision)
    throw std::invalid_argument("the strokes of code " + std::to_string(loopCode) + " do not fill its compás");
  // The accents a dancer counts by are those of the first compás.
  for (int count = 1; count <= shape.beats; ++count)
    if (struckAsAccent(strokes[std::size_t((count - 1) * shape.subdivision)])) style.rhythm.accents.push_back(count);
  style.clock = clockTicksFor(loopCode, style);
  return style;
}

std::string_view paloOfCode(int loopCode) { return wayOf(loopCode).palo; }
std::string_view whyOfCode(int loopCode) { return wayOf(loopCode).why; }

LoopStyle metronomeStyle(int accent) {
  if (accent < 1 || accent > 4) throw std::invalid_argument("no metronome accent " + std::to_string(accent));
  // Twelve counts hold every pattern a whole number of times.
  LoopStyle style{{12, {}, {}}, 1, 1};
  if (accent > 1)
    for (int count = 1; count <= 12; count += accent) style.rhythm.accents.push_back(count);
  return style;
}

}  // namespace assetgen
