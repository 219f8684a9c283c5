/*
 * Holds the loop data of the palos as compile-time constants, joined by loop code: a button names
 * a code, and the recording with that code gives its ladders, block sizes and strokes. Codes with
 * ladders go on into the loop speed table; for a code without one, the first loop in its button's
 * row is the one recording named here. Order carries meaning, since a button's row sets its patron
 * number and the first block run holding a tempo wins. Lists are limited to 24 tempos or
 * boundaries and 32 block runs, and a longer one stops the build, because the constants are
 * evaluated by the compiler.
 */
#pragma once
// The recordings of each palo's loops, a block a palo, as plain data: its own
// code first, then the patterns of its loop panel; then its loop panel's
// buttons, each {code, minimum, maximum, base tempo, first loop, knob x,
// tempo at the knob}. Its row in the palo table names them. Code 13, which the Soleá panel plays too, is Alegrías'.
// A recording: its code; what picks its ladder and the ladders (a code the
// loop table has no entry for has none); its measured block sizes, each
// {frames, from bpm, to bpm}, and the size at other tempos; its way of
// playing {palo, meter, name, strokes, lilt, why}.

#include "loopplayer/loop_recording.h"

namespace velzora {

// Pattern 2 of the Bulerías de Jerez panel, at tempos without a run.
inline constexpr int kJerezPattern2OtherBlocks = 6000;

// Soleá
inline constexpr LoopRecording kSoleaLoops[] = {
    // Soleá has no palmas-y-cajón recordings; its palmas carry the digit 1.
    {LoopCode::Solea, LadderKey::Instrument,
     {{{},
       {"AudioSolea1", {60, 70, 80, 90, 100}, "1", {}},
       {"AudioSolea1", {60, 70, 80, 90, 100}, "3", {}},
       {"AudioSolea1", {60, 70, 80, 90, 100}, "4", {}}}},
     {{8000, 68, 68}, {7000, 86, 86}, {6144, 69, 69}, {6144, 73, 73}, {6144, 79, 79}, {6144, 84, 84},
      {6144, 88, 90}},
     kDefaultCallbackFrames,
     {"Soleá", Meter::Twelve, "a compás", "s. s. A. s. s. A. s. A. s. A. s. A.", 0.5,
      "the five accents of the twelve, 3 6 8 10 12, clear and heavy; muted hands between, for its slow solemn walk"}},
    {LoopCode{100}, LadderKey::Single, {},
     {{8000, 68, 68}, {7000, 86, 86}, {6144, 69, 69}, {6144, 73, 73}, {6144, 79, 79}, {6144, 84, 84},
      {6144, 88, 90}},
     kDefaultCallbackFrames,
     {"Soleá", Meter::Twelve, "claras", "x. x. Ao x. x. Ao x. Ao x. Ao x. Ao", 0.5,
      "every count a bright clara, a second clap answering each accent off the beat"}},
    {LoopCode{102}, LadderKey::Single, {},
     {{8000, 117, 117}, {8000, 129, 129}, {7000, 92, 92}, {7000, 99, 99}, {7000, 107, 107}, {7000, 114, 114},
      {7000, 143, 143}, {6144, 90, 90}, {6144, 94, 94}, {6144, 102, 102}, {6144, 110, 110}, {6144, 121, 121},
      {6144, 125, 125}, {6144, 133, 133}, {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}},
     kDefaultCallbackFrames,
     {"Soleá", Meter::Twelve, "sordas", "so so So so so So so So so So so So", 0.5,
      "cupped sordas on every half count, the accents only louder: the soft bed a cante is sung over"}},
};

// In each row the last number equals minimum + (maximum - minimum) * knob x / 150, rounded to a
// whole tempo: the first row gives 60 + 30 * 50 / 150 = 70, the third 90 + 80 * 38 / 150 = 110.3,
// written 110. A changed limit or knob x needs that number worked out again. The base tempo is a
// value of its own: the third button starts the player at 130 while its knob position stands for
// 110. As 130 lies below code 13's boundary of 140, its first loop is the 130 rung.
inline constexpr PatternButton kSoleaPatterns[] = {
    {LoopCode{100}, 60, 90, 70, "AudioSolea70", 50, 70},
    {LoopCode{102}, 90, 150, 100, "AudioSolea2100", 25, 100},
    {LoopCode{13}, 90, 170, 130, "AudioAlegrias3130", 38, 110},
};
// The span only refers to the array above and copies nothing, so the array has to come first and
// must have static storage, as an inline constexpr array has. The three rows become patron1 to
// patron3. The third button's code has no recording in kSoleaLoops: a search for the recording of
// a button must go through the loops of the whole palo table, not just those of the panel's own
// palo.
inline constexpr LoopPanelPlan kSoleaPanel{
    "Loopssolea", "loopssolea_154", "Soleá", kSoleaPatterns};

// Alegrías
inline constexpr LoopRecording kAlegriasLoops[] = {
    {LoopCode::Alegrias, LadderKey::Instrument, byInstrument("AudioAlegrias1", every(100, 180, 20)),
     {{8000, 117, 117}, {8000, 129, 129}, {8000, 161, 161}, {7500, 133, 133}, {7000, 107, 107}, {7000, 143, 143},
      {7000, 160, 160}, {6144, 102, 102}, {6144, 110, 110}, {6144, 114, 114}, {6144, 121, 121}, {6144, 125, 125},
      {6144, 134, 134}, {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155},
      {6144, 167, 167}, {6144, 168, 168}, {6144, 175, 175}, {6144, 176, 176}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "a compás", "xo x. A. xo x. A. x. A. x. A. xo R.", 0.5,
      "bright claras, a lift off the beat after 1 and 4, the compás closed hard on 12: the cantiñas' festive swing"}},
    {LoopCode{111}, LadderKey::Single, single("AudioAlegrias1", {120, 140, 160}, {130, 150}),
     {{8000, 117, 117}, {8000, 129, 129}, {8000, 161, 161}, {7500, 133, 133}, {7000, 143, 143}, {7000, 160, 160},
      {6144, 110, 110}, {6144, 114, 114}, {6144, 121, 121}, {6144, 125, 125}, {6144, 134, 134}, {6144, 138, 138},
      {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167}, {6144, 168, 168}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "contratiempo", ".o .o Ao .o .o Ao .o Ao .o Ao .o Ao", 0.5,
      "the plain counts left to the dancer, the hands only off the beat and on the five accents"}},
    {LoopCode{12}, LadderKey::Single, single("AudioAlegrias2", {120, 140, 160}, {130, 150}),
     {{8000, 129, 129}, {7000, 132, 132}, {7000, 143, 143}, {7000, 160, 160}, {6144, 121, 121}, {6144, 125, 125},
      {6144, 133, 133}, {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "llamada", "x. x. A. x. x. A. R. R. .. R. .. ..", 0.5,
      "the call: golpes on 7, 8 and 10, then the held breath of 11 and 12"}},
    {LoopCode{13}, LadderKey::Single, single("AudioAlegrias3", {130, 145}, {140}),
     {{8000, 117, 117}, {8000, 129, 129}, {8000, 153, 155}, {8000, 159, 159}, {7000, 92, 92}, {7000, 99, 99},
      {7000, 107, 107}, {7000, 114, 114}, {7000, 143, 143}, {7000, 160, 160}, {7000, 161, 161}, {6144, 90, 90},
      {6144, 94, 94}, {6144, 102, 102}, {6144, 110, 110}, {6144, 121, 121}, {6144, 125, 125}, {6144, 133, 133},
      {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}, {6144, 167, 167}, {6144, 168, 168}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "remate", "xo xo A. xo xo A. xo A. xo R. .. R.", 0.5,
      "off-beats running up to the close, the phrase cut off on 10 and sealed on 12"}},
    {LoopCode{14}, LadderKey::Single, {},
     {{8000, 131, 131}, {8000, 143, 143}, {8000, 145, 145}, {8000, 160, 160}, {6144, 133, 133}, {6144, 138, 138},
      {6144, 140, 140}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}, {6144, 157, 157},
      {6144, 167, 167}, {6144, 168, 168}, {6144, 170, 170}, {6144, 175, 175}, {6144, 176, 176}, {6144, 179, 179},
      {3000, 161, 161}, {3000, 163, 163}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "a doble", "xo xo Ao xo xo Ao xo Ao xo Ao xo Ao", 0.5,
      "every half count clapped, for the quick escobilla"}},
    {LoopCode{15}, LadderKey::Single, {},
     {{8000, 160, 160}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167},
      {6144, 168, 168}, {6144, 175, 175}, {6144, 176, 176}, {6000, 184, 184}, {3000, 161, 161}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "silencio", ".. .. A. s. s. A. s. A. s. A. s. A.", 0.5,
      "the silencio's hush: 1 and 2 left out, the rest muted under the accents"}},
    {LoopCode{16}, LadderKey::Single, {},
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {6144, 167, 167}, {6144, 168, 168}, {6144, 175, 175},
      {6144, 176, 176}, {6144, 192, 192}, {6144, 193, 193}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Alegrías", Meter::Twelve, "cierre", "x. x. A. x. x. A. x. A. x. R. R. R.", 0.5,
      "the cierre: golpes on 10, 11 and 12 bring the dance to a stop"}},
};

// Code 13 has other limits and another base tempo here than on the Soleá panel. Its base of 140
// lies exactly on its boundary, which belongs to the faster rung, so the first loop is
// AudioAlegrias3145, where Soleá's 130 gives AudioAlegrias3130. Codes 111 and 12 at 140 fall
// between their boundaries 130 and 150 and open on the 140 rung. Codes 14 to 16 have no ladder to
// agree with; their first loops end in their base tempos 153, 165 and 180. The last row's knob
// gives 160 + 40 * 70 / 150 = 178.7, written 179, next to a base of 180.
inline constexpr PatternButton kAlegriasPatterns[] = {
    {LoopCode{111}, 110, 170, 140, "AudioAlegrias1140", 75, 140},
    {LoopCode{12}, 120, 160, 140, "AudioAlegrias2140", 75, 140},
    {LoopCode{13}, 105, 165, 140, "AudioAlegrias3145", 75, 135},
    {LoopCode{14}, 130, 180, 153, "AudioAlegrias4153", 75, 155},
    {LoopCode{15}, 145, 185, 165, "AudioAlegrias5165", 65, 162},
    {LoopCode{16}, 160, 200, 180, "AudioAlegrias6180", 70, 179},
};
// The span takes its length from the array, so the six rows give patron1 to patron6 with no count
// to keep in step. Inserting a row in the middle renumbers every button after it; a new one at the
// end leaves the others where they are. The recording of code 13 is shared with the Soleá panel,
// so a change to its ladder, boundary or block sizes reaches both panels, and both rows' first
// loops have to be checked against it.
inline constexpr LoopPanelPlan kAlegriasPanel{
    "Loopsalegrias", "loopsalegrias_161", "Alegrías", kAlegriasPatterns};

// Fandangos
inline constexpr LoopRecording kFandangosLoops[] = {
    {LoopCode::Fandangos, LadderKey::Instrument, byInstrument("AudioFandangos1", {120, 140, 160}),
     {{8000, 129, 129}, {7000, 121, 121}, {7000, 143, 143}, {7000, 160, 160}, {6144, 125, 125}, {6144, 133, 133},
      {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}},
     kDefaultCallbackFrames,
     {"Fandangos", Meter::Twelve, "a compás", "x. xo A. x. xo A. x. xo A. x. xo A.", 0.5,
      "Huelva's ternary twelve: four groups of three closing on 3 6 9 12, a lilt after each group's middle count"}},
    {LoopCode{31}, LadderKey::Single, single("AudioFandangos2", {120, 140, 160}, {130, 150}),
     {{8000, 117, 117}, {8000, 129, 129}, {8000, 161, 161}, {7000, 121, 121}, {7000, 143, 143}, {7000, 160, 160},
      {6144, 110, 110}, {6144, 114, 114}, {6144, 125, 125}, {6144, 133, 133}, {6144, 138, 138}, {6144, 148, 148},
      {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167}},
     kDefaultCallbackFrames,
     {"Fandangos", Meter::Twelve, "abandolao", "A. x. x. A. x. x. A. x. x. A. x. x.", 0.5,
      "the bandola's swing: each group of three heavy on its first count"}},
    {LoopCode{32}, LadderKey::Single, single("AudioFandangos3", {133, 155}, {142}),
     {{8000, 129, 129}, {8000, 132, 132}, {8000, 144, 144}, {8000, 161, 161}, {8000, 162, 162}, {7000, 120, 120},
      {7000, 121, 121}, {7000, 143, 143}, {7000, 160, 160}, {6144, 127, 127}, {6144, 133, 133}, {6144, 136, 136},
      {6144, 138, 138}, {6144, 141, 141}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155},
      {6144, 168, 168}, {6144, 169, 169}},
     kDefaultCallbackFrames,
     {"Fandangos", Meter::Twelve, "contratiempo", ".o .o A. .o .o A. .o .o A. .o .o A.", 0.5,
      "claps off the beat, the four accents of the groups alone on it"}},
    {LoopCode{33}, LadderKey::Single, {},
     {{8000, 129, 129}, {7000, 121, 121}, {7000, 143, 143}, {7000, 160, 160}, {6144, 125, 125}, {6144, 133, 133},
      {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}},
     kDefaultCallbackFrames,
     {"Fandangos", Meter::Twelve, "sordas", "so so So so so So so so So so so So", 0.5,
      "muted hands through the twelve, the group closes only louder"}},
    {LoopCode{34}, LadderKey::Single, {},
     {{8000, 139, 139}, {8000, 143, 143}, {8000, 154, 154}, {8000, 155, 155}, {8000, 161, 161}, {8000, 173, 173},
      {8000, 174, 174}, {7000, 160, 160}, {6144, 135, 135}, {6144, 138, 138}, {6144, 144, 144}, {6144, 148, 148},
      {6144, 149, 149}, {6144, 166, 166}, {6144, 167, 167}},
     kDefaultCallbackFrames,
     {"Fandangos", Meter::Twelve, "cierre", "x. xo A. x. xo A. x. xo A. R. R. R.", 0.5,
      "the last group struck as three golpes to close"}},
};

// Code 32 has two rungs, 133 and 155, parted at 142 instead of their midpoint 144. Its base tempo
// 155 and the 145 its knob stands for both lie in the upper band, so either one picks
// AudioFandangos3155; the slower rung serves the tempos below 142. Code 31's limits reach past its
// ladder of 120 to 160, and the end rungs cover the rest: 110 still takes the 120 rung and 170 the
// 160 rung. The limits of a button may therefore be widened without adding rungs, at the price of
// a recording further from the chosen tempo.
inline constexpr PatternButton kFandangosPatterns[] = {
    {LoopCode{31}, 110, 170, 140, "AudioFandangos2140", 75, 140},
    {LoopCode{32}, 120, 170, 155, "AudioFandangos3155", 75, 145},
    {LoopCode{33}, 120, 160, 140, "AudioFandangos4140", 75, 140},
    {LoopCode{34}, 135, 175, 155, "AudioFandangos5155", 75, 155},
};
// Just the first two of these four buttons have an entry in the loop speed table. For codes 33 and
// 34 loopSpeedEntry returns null, so whoever looks up a pattern's ladder must handle that and stay
// with the first loop's name. Their block sizes do not depend on a ladder: code 34 at its base of
// 155 finds the run {8000, 155, 155}, and at 156, which no run holds, it takes
// kDefaultCallbackFrames.
inline constexpr LoopPanelPlan kFandangosPanel{
    "Loopsfandangos", "loopsfandangos_150", "Fandangos", kFandangosPatterns};

// Seguiriya
inline constexpr LoopRecording kSeguiriyaLoops[] = {
    {LoopCode::Seguiriya, LadderKey::Instrument, byInstrument("AudioSeguiriya1", every(120, 240, 20)),
     {{8000, 129, 129}, {8000, 161, 161}, {7000, 121, 121}, {7000, 143, 143}, {7000, 160, 160}, {7000, 184, 184},
      {6144, 125, 125}, {6144, 133, 133}, {6144, 134, 134}, {6144, 138, 138}, {6144, 148, 148}, {6144, 149, 149},
      {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167}, {6144, 168, 168}, {6144, 175, 175}, {6144, 176, 176},
      {6144, 192, 192}, {6144, 193, 193}, {6144, 202, 204}, {6144, 225, 228}, {6144, 239, 239}, {6144, 240, 240},
      {6000, 214, 214}, {6000, 215, 215}, {3000, 183, 183}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Seguiriya", Meter::Seguiriya, "a compás", "A. x. A. x. A. x. x. A. x. x. A. x.", 0.5,
      "five uneven counts of twelve quick pulses, 2+2+3+3+2, each struck where it starts: the long 3 and 4 limp"}},
    {LoopCode{51}, LadderKey::Single, {},
     {{6144, 202, 204}, {6144, 225, 228}, {6000, 214, 214}, {6000, 215, 215}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Seguiriya", Meter::Seguiriya, "sordas", "Ss s. Ss s. Ss s. s. Ss s. s. Ss s.", 0.5,
      "muted hands, each of the five counts answered by a muted clap off its first pulse"}},
    {LoopCode{52}, LadderKey::Single, {},
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167},
      {6144, 168, 168}, {6144, 175, 175}, {6144, 176, 176}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Seguiriya", Meter::Seguiriya, "golpes", "R. .. A. .. A. .. .. A. .. .. R. ..", 0.5,
      "only the five counts, heavy at the start and at the close"}},
    {LoopCode{53}, LadderKey::Single, single("AudioSeguiriya3", {240, 257, 280}, {249, 270}),
     {{7000, 240, 242}, {7000, 255, 258}, {6144, 273, 276}},
     kDefaultCallbackFrames,
     {"Seguiriya", Meter::Seguiriya, "a doble", "Ao xo Ao xo Ao xo xo Ao xo xo Ao xo", 0.5,
      "every half pulse clapped"}},
};

// Code 53 is the one with a ladder here: 240, 257 and 280, parted at 249 and 270. Base 257 and the
// knob's 260 both land on the middle rung, AudioSeguiriya3257. The given boundaries differ from
// the midpoints 248.5 and 268.5, so 269 still plays the 257 rung, where midpoints would already
// have moved on to 280. AudioSeguiriya1214 is not a rung of the palo's own ladders although the
// prefix looks the same: those names carry an instrument digit after the tempo, as in
// AudioSeguiriya11201.
inline constexpr PatternButton kSeguiriyaPatterns[] = {
    {LoopCode{51}, 200, 230, 214, "AudioSeguiriya1214", 75, 215},
    {LoopCode{52}, 150, 190, 170, "AudioSeguiriya2170", 75, 170},
    {LoopCode{53}, 230, 290, 257, "AudioSeguiriya3257", 75, 260},
};
// Block sizes can change from one tempo to the next as the knob moves. Code 51 opens at 214 with
// 6000 frames, has 3000 at 213 and falls back to kDefaultCallbackFrames at 212, which none of its
// runs holds. Code 52 opens at 170, also outside its runs, and comes to 6144 at 175. A size must
// therefore be looked up again for each new tempo, not kept from the one the button started with.
inline constexpr LoopPanelPlan kSeguiriyaPanel{
    "Loopsseguiriya", "loopsseguiriya_158", "Seguiriya", kSeguiriyaPatterns};

// Tientos
inline constexpr LoopRecording kTientosLoops[] = {
    // Only the nudillos were recorded at 90 as well.
    {LoopCode::Tientos, LadderKey::Instrument,
     {{{"AudioTientos1", {60, 70, 80, 100}, "1", {}},
       {"AudioTientos1", {60, 70, 80, 100}, "2", {}},
       {"AudioTientos1", {60, 70, 80, 100}, "3", {}},
       {"AudioTientos1", {60, 70, 80, 90, 100}, "4", {}}}},
     {{8000, 86, 86}, {7000, 76, 76}, {7000, 78, 78}, {7000, 95, 95}, {7000, 99, 99}, {6144, 60, 60},
      {6144, 63, 63}, {6144, 68, 68}, {6144, 83, 83}, {6144, 89, 89}, {6144, 92, 92}, {3000, 66, 66}},
     kDefaultCallbackFrames,
     {"Tientos", Meter::Binary, "a compás", "R. xo x. x. R. xo x. x.", 0.67,
      "slow and heavy: golpes on the bars' first counts, the clap after 2 dragged towards 3"}},
    {LoopCode{61}, LadderKey::Single, single("AudioTientos2", {60, 70, 80, 100}, {65, 75, 90}),
     {{8000, 86, 86}, {7000, 76, 76}, {7000, 78, 78}, {7000, 95, 95}, {7000, 99, 99}, {6144, 60, 60},
      {6144, 63, 63}, {6144, 68, 68}, {6144, 83, 83}, {6144, 89, 89}, {6144, 92, 92}, {3000, 66, 66}},
     kDefaultCallbackFrames,
     {"Tientos", Meter::Binary, "sordas", "S. s. so so S. s. so so", 0.67,
      "muted, the dragged off-beats moved on to 3 and 4, leaning into the next bar"}},
    {LoopCode{62}, LadderKey::Single, {},
     {{8000, 66, 66}, {7000, 65, 65}, {6144, 59, 59}, {6144, 60, 60}, {6144, 62, 62}, {6144, 63, 63},
      {6144, 68, 68}},
     kDefaultCallbackFrames,
     {"Tientos", Meter::Binary, "arrastre", "R. .. .o A. R. .. .o A.", 0.67,
      "the drag: 2 left out, a late clap into a struck 4"}},
    {LoopCode{63}, LadderKey::Single, {},
     {{8000, 86, 86}, {7000, 95, 95}, {7000, 99, 99}, {6144, 83, 83}, {6144, 89, 89}, {6144, 92, 92}},
     kDefaultCallbackFrames,
     {"Tientos", Meter::Binary, "a doble", "Ro xo xo xo Ro xo xo xo", 0.67,
      "every dragged half count clapped"}},
};

// Tempos below 100 are padded to three digits in rung names, so code 61 at 70 is AudioTientos2070,
// and a first loop for a laddered code must be written in the same way. Base 70 lies between the
// boundaries 65 and 75 and picks that rung; its knob agrees, 60 + 40 * 38 / 150 = 70.1. The last
// row rounds upwards, 80 + 20 * 110 / 150 = 94.7 to 95, one above its base of 94. Codes 62 and 63
// have no ladder, and their limits span just 20 beats.
inline constexpr PatternButton kTientosPatterns[] = {
    {LoopCode{61}, 60, 100, 70, "AudioTientos2070", 38, 70},
    {LoopCode{62}, 55, 75, 65, "AudioTientos3065", 75, 65},
    {LoopCode{63}, 80, 100, 94, "AudioTientos4094", 110, 95},
};
// The nudillos' extra recording at 90 concerns the palo's own ladders, not these buttons. It
// shifts that instrument's midpoints: the other three part at 65, 75 and 90, the nudillos at 65,
// 75, 85 and 95, so 87 plays the 80 recording with palmas but the 90 one with nudillos. Code 61
// writes out 65, 75 and 90, the same bands as the first three instruments.
inline constexpr LoopPanelPlan kTientosPanel{
    "Loopstientos", "loopstientos_159", "Tientos", kTientosPatterns};

// Sevillanas
inline constexpr LoopRecording kSevillanasLoops[] = {
    {LoopCode::Sevillanas, LadderKey::Instrument, byInstrument("AudioSevillanas1", every(120, 200, 20)),
     {{8000, 159, 161}, {7000, 128, 128}, {7000, 129, 129}, {6144, 120, 120}, {6144, 121, 121}, {6144, 137, 137},
      {6144, 138, 138}, {6144, 147, 149}, {6144, 173, 176}, {6144, 190, 193}},
     kDefaultCallbackFrames,
     {"Sevillanas", Meter::Sevillanas, "a compás", "A. x. xo A. xo x.", 0.5,
      "bars of three struck on 1, the second bar answering the first"}},
    {LoopCode{71}, LadderKey::Single, single("AudioSevillanas", {120, 140, 160, 180}, {130, 150, 170}),
     {{8000, 159, 161}, {7000, 128, 128}, {7000, 129, 129}, {6144, 120, 120}, {6144, 121, 121}, {6144, 137, 137},
      {6144, 138, 138}, {6144, 147, 149}, {6144, 173, 176}},
     kDefaultCallbackFrames,
     {"Sevillanas", Meter::Sevillanas, "sordas", "Ss s. s. Ss s. s.", 0.5,
      "muted hands for singing the copla, a muted answer off each bar's first count"}},
};

// The knob x of 57 gives 120 + 60 * 57 / 150 = 142.8, written 143, though the base tempo is 140.
// Both lie between the boundaries 130 and 150, so the player starts on AudioSevillanas140
// whichever of them is used. The limits match the ladder's first and last rungs, 120 and 180, so
// this button has no tempo beyond its recordings. Code 71's prefix has no digit before the tempo,
// while the palo's own loops have a 1 there and an instrument digit at the end, as in
// AudioSevillanas11401.
inline constexpr PatternButton kSevillanasPatterns[] = {
    {LoopCode{71}, 120, 180, 140, "AudioSevillanas140", 57, 143},
};
// A single button is still kept as an array of one, so this panel has the same shape as the others
// and a loop over the buttons needs no special case. Neither the base of 140 nor the knob's 143
// lies in a block run of code 71, whose nearest runs are 138 and 147 to 149; both take
// kDefaultCallbackFrames.
inline constexpr LoopPanelPlan kSevillanasPanel{
    "Loopssevillanas", "loopssevillanas_147", "Sevillanas", kSevillanasPatterns};

// Rumba
inline constexpr LoopRecording kRumbaLoops[] = {
    {LoopCode::Rumba, LadderKey::Instrument, byInstrument("AudioRumba1", every(160, 240, 20)),
     {{8000, 212, 215}, {7500, 161, 161}, {7000, 170, 172}, {7000, 182, 182}, {7000, 211, 211}, {6500, 160, 160},
      {6144, 183, 183}, {6144, 184, 184}, {6144, 196, 198}, {6144, 230, 234}},
     kDefaultCallbackFrames,
     {"Rumba", Meter::Binary, "a compás", "A. xR x. xR A. xR x. xR", 0.5,
      "the strum's push: soft counts, a hard clap after 2 and 4 as the guitar's up-stroke lands"}},
    {LoopCode{81}, LadderKey::Single, single("AudioRumba1", {190, 220}, {205}),
     {{8000, 212, 215}, {8000, 230, 230}, {7000, 211, 211}, {6144, 182, 184}, {6144, 196, 198}, {3450, 200, 200}},
     kDefaultCallbackFrames,
     {"Rumba", Meter::Binary, "ventilador", "Ao xo Ao xo Ao xo Ao xo", 0.5,
      "the ventilador: down on every count, up between, 1 and 3 heavy"}},
    {LoopCode{82}, LadderKey::Single, {},
     {{7000, 170, 172}, {6144, 160, 160}, {6144, 161, 161}, {6144, 182, 184}},
     kDefaultCallbackFrames,
     {"Rumba", Meter::Binary, "sordas", "Ss sS ss sS Ss sS ss sS", 0.5,
      "muted hands on every half count, the push after 2 and 4 still the loudest"}},
    {LoopCode{83}, LadderKey::Single, {},
     {{8000, 212, 215}, {8000, 230, 230}, {7000, 170, 172}, {7000, 211, 211}, {6144, 182, 184}, {6144, 196, 198},
      {3450, 200, 200}},
     kDefaultCallbackFrames,
     {"Rumba", Meter::Binary, "contratiempo", "A. .R .o .R A. .R .o .R", 0.5,
      "only the push and the bars' first counts"}},
};

// Code 81 has two rungs, 190 and 220, parted at 205. Its knob gives 180 + 50 * 30 / 150 = 190, the
// same as the base tempo, and 190 lies below 205, so the first loop is AudioRumba1190. From 205 up
// to the limit of 230 the 220 rung takes over, and 180, below the ladder, keeps the 190 one. The
// other two buttons stand at knob x 75, half of 150, so their tempo is the middle of their limits:
// 170 for 150 to 190, 200 for 170 to 230. They have no ladder.
inline constexpr PatternButton kRumbaPatterns[] = {
    {LoopCode{81}, 180, 230, 190, "AudioRumba1190", 30, 190},
    {LoopCode{82}, 150, 190, 170, "AudioRumba2170", 75, 170},
    {LoopCode{83}, 170, 230, 200, "AudioRumba3200", 75, 200},
};
// The third button opens right on a run of one tempo: code 83 at 200 has a block of 3450 frames,
// while 199 and 201 are held by no run and take kDefaultCallbackFrames. Code 81 has the same run,
// so its block changes there too when its knob passes 200. Such runs of a single tempo are exact
// matches; widening one to its neighbours would change sizes that now come from the fallback.
inline constexpr LoopPanelPlan kRumbaPanel{
    "Loopsrumba", "loopsrumba_155", "Rumba", kRumbaPatterns};

// Tangos
inline constexpr LoopRecording kTangosLoops[] = {
    {LoopCode::Tangos, LadderKey::Instrument, byInstrument("AudioTangos1", every(100, 180, 20)),
     {{8000, 117, 117}, {7500, 161, 161}, {7000, 103, 103}, {7000, 170, 172}, {6500, 107, 107}, {6500, 122, 122},
      {6500, 123, 123}, {6500, 128, 128}, {6500, 136, 136}, {6500, 142, 142}, {6500, 143, 143}, {6500, 150, 152},
      {6500, 160, 160}, {6144, 112, 112}, {6144, 129, 129}, {3500, 135, 135}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "a compás", "A. xo x. xo A. xo x. xo", 0.5,
      "four to the bar, the first count struck, a clap off the beat after the others: the tango's bounce"}},
    {LoopCode{91}, LadderKey::Single,
     single("AudioTangos1", every(120, 200, 10), {125, 135, 145, 155, 165, 175, 185, 195}),
     {{7500, 161, 161}, {7000, 170, 172}, {6500, 122, 122}, {6500, 123, 123}, {6500, 128, 128}, {6500, 136, 136},
      {6500, 142, 142}, {6500, 143, 143}, {6500, 150, 152}, {6500, 160, 160}, {6144, 129, 129}, {3500, 135, 135}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "primer tiempo mudo", ".. xo x. Ao .. xo x. Ao", 0.5,
      "the silent first beat: the hands rest on 1 and land on 4, as the tango is danced"}},
    {LoopCode{92}, LadderKey::Single, single("AudioTangos2", {120, 140, 160}, {130, 150}),
     {{6500, 122, 122}, {6500, 123, 123}, {6500, 128, 128}, {6500, 136, 136}, {6500, 142, 142}, {6500, 143, 143},
      {6500, 150, 152}, {6500, 160, 160}, {6144, 129, 129}, {3500, 135, 135}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "contratiempo", ".o .o .o A. .o .o .o A.", 0.5,
      "only off the beat, then 4"}},
    {LoopCode{93}, LadderKey::Single, {},
     {{7000, 170, 175}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "sordas", "S. s. ss s. S. s. ss s.", 0.5,
      "muted hands, one muted clap off the beat after 3 leaning into 4"}},
    {LoopCode{94}, LadderKey::Single, {},
     {{7500, 161, 161}, {7000, 170, 172}, {6500, 150, 152}, {6500, 160, 160}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "a doble", "Ao xo xo xo Ao xo xo xo", 0.5,
      "every half count"}},
    {LoopCode{95}, LadderKey::Single, {},
     {{7500, 161, 161}, {7000, 170, 172}, {6500, 142, 142}, {6500, 143, 143}, {6500, 150, 152}, {6500, 160, 160}},
     kDefaultCallbackFrames,
     {"Tangos", Meter::Binary, "remate", "A. xo x. xo A. R. R. ..", 0.5,
      "the second bar closed by golpes on 6 and 7 and a rest"}},
};

// The rows do not follow the codes: patron3 is code 95, patron4 code 94 and patron5 code 93.
// Sorting them would put other rhythms behind those three buttons. Each knob stands at 75, so the
// tempo it gives is the middle of the limits, and here that equals the base tempo in each row.
// Codes 91 and 92 have ladders: 160 falls between 91's boundaries 155 and 165, 140 between 92's
// 130 and 150, which gives AudioTangos1160 and AudioTangos2140. The other three go by their first
// loop alone.
inline constexpr PatternButton kTangosPatterns[] = {
    {LoopCode{91}, 120, 200, 160, "AudioTangos1160", 75, 160},
    {LoopCode{92}, 120, 160, 140, "AudioTangos2140", 75, 140},
    {LoopCode{95}, 140, 180, 160, "AudioTangos5160", 75, 160},
    {LoopCode{94}, 145, 185, 165, "AudioTangos4165", 75, 165},
    {LoopCode{93}, 165, 185, 175, "AudioTangos3175", 75, 175},
};
// The five rows become patron1 to patron5 in the order of the array, so a button's number must be
// taken from its position and not worked out from its code. Code 93 has a single block run, 7000
// frames from 170 to 175, and opens on its last tempo: one beat faster, at 176, the size is
// already kDefaultCallbackFrames.
inline constexpr LoopPanelPlan kTangosPanel{
    "Loopstangos", "loopstangos_149", "Tangos", kTangosPatterns};

// Tanguillos
inline constexpr LoopRecording kTanguillosLoops[] = {
    {LoopCode::Tanguillos, LadderKey::Instrument, byInstrument("AudioTanguillos1", {120, 140, 160}),
     {{6500, 122, 122}, {6500, 123, 123}, {6500, 128, 128}, {6500, 136, 136}, {6500, 142, 142}, {6500, 143, 143},
      {6500, 150, 152}, {6500, 160, 160}, {6144, 129, 129}, {3500, 135, 135}},
     kDefaultCallbackFrames,
     {"Tanguillos", Meter::SixEight, "a compás", "R.o x.o A.x .x. R.o x.o A.x .x.", 0.5,
      "Cádiz's swung 6/8: a bar of two heavy counts, a bar of three (the hemiola), the pulse between swinging"}},
};

// Zapateado
inline constexpr LoopRecording kZapateadoLoops[] = {
    {LoopCode::Zapateado, LadderKey::Instrument, byInstrument("AudioZapateado1", {120, 140, 160}),
     {{6500, 122, 122}, {6500, 123, 123}, {6500, 128, 128}, {6500, 136, 136}, {6500, 142, 142}, {6500, 143, 143},
      {6500, 150, 152}, {6500, 160, 160}, {6144, 129, 129}, {3500, 135, 135}},
     kDefaultCallbackFrames,
     {"Zapateado", Meter::SixEight, "a compás", "R.x x.x A.x x.x A.x x.x A.x x.x", 0.5,
      "its own brisk 6/8: the strong 1, every bar's first count accented, all three pulses walked like heels"}},
};

// Bulerías al 12
inline constexpr LoopRecording kBuleriasAl12Loops[] = {
    {LoopCode::BuleriasAl12, LadderKey::Instrument, byInstrument("AudioBulerias1", every(140, 260, 20)),
     {{8000, 161, 161}, {7000, 143, 143}, {7000, 160, 160}, {7000, 184, 184}, {7000, 255, 258}, {6144, 148, 148},
      {6144, 149, 149}, {6144, 154, 154}, {6144, 155, 155}, {6144, 167, 167}, {6144, 168, 168}, {6144, 175, 175},
      {6144, 176, 176}, {6144, 192, 192}, {6144, 193, 193}, {6144, 202, 204}, {6144, 225, 228}, {6144, 239, 242},
      {6000, 214, 214}, {6000, 215, 215}, {3000, 183, 183}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Bulerías al 12", Meter::Twelve, "a contratiempo", "xo xo Ao xo xo Ao xo Ao xo Ao xo Ro", 0.5,
      "driving: a clap against every beat, the compás starting and ending on a hard 12"}},
    // Pattern 1 of the Bulerías al 12 panel: its own loop with palmas y
    // cajón, the base Bulerías loops with the other instruments.
    {LoopCode{2}, LadderKey::Instrument,
     {{{"Audiobuleriasen120", every(160, 260, 20), "", {}},
       {"AudioBulerias1", every(160, 260, 20), "2", {}},
       {"AudioBulerias1", every(160, 260, 20), "3", {}},
       {"AudioBulerias1", every(160, 260, 20), "4", {}}}},
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {7000, 255, 258}, {6144, 167, 167}, {6144, 168, 168},
      {6144, 175, 175}, {6144, 176, 176}, {6144, 192, 192}, {6144, 193, 193}, {6144, 202, 204}, {6144, 225, 228},
      {6144, 239, 242}, {6000, 214, 214}, {6000, 215, 215}, {3000, 183, 183}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Bulerías al 12", Meter::Twelve, "a compás", "x. x. A. x. x. A. x. A. x. A. x. A.", 0.5,
      "the plain twelve, one clap a count, to learn the accents by"}},
    {LoopCode{211}, LadderKey::Single,
     single("Audiobuleriasen121", every(180, 250, 10), {185, 195, 205, 215, 225, 235, 245}),
     {{7000, 184, 184}, {7000, 185, 185}, {6144, 192, 194}, {6144, 202, 204}, {6144, 225, 228}, {6144, 239, 242},
      {6000, 212, 215}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías al 12", Meter::Twelve, "contratiempo", ".o .o Ao .o .o Ao .o Ao .o Ao .o Ao", 0.5,
      "only the off-beats and the five accents"}},
    {LoopCode{212}, LadderKey::Single, single("Audiobuleriasen122", {160, 190, 210, 240}, {175, 200, 225}),
     {{8000, 176, 176}, {7000, 160, 160}, {7000, 184, 184}, {7000, 185, 185}, {6144, 192, 194}, {6144, 202, 202},
      {6144, 203, 203}, {6144, 225, 228}, {6144, 239, 239}, {6144, 240, 240}, {6000, 212, 215}, {3000, 161, 161},
      {3000, 183, 183}, {3000, 204, 204}},
     kDefaultCallbackFrames,
     {"Bulerías al 12", Meter::Twelve, "remate", "xo xo Ao xo xo Ro .. R. .. R. .. ..", 0.5,
      "the remate on 6, 8 and 10, cut off before 12"}},
    {LoopCode{213}, LadderKey::Single, {},
     {{7000, 255, 258}, {6144, 239, 242}},
     kDefaultCallbackFrames,
     {"Bulerías al 12", Meter::Twelve, "llamada", "xo xo A. xo xo A. R. R. .. R. .. ..", 0.5,
      "the call: golpes on 7, 8 and 10"}},
};

// The 120, 121 and 122 in these names belong to the prefixes and are not tempos; the tempo is the
// last three digits. Code 2 picks its ladder by instrument, and the first loop given is the palmas
// y cajón one; with palmas alone the rung at 200 would be AudioBulerias12002. Code 211 starts at
// 220, on that rung, while its knob gives 180 + 70 * 65 / 150 = 210.3, written 210, which is the
// next rung down. Code 212's 190 and 195 share the band from 175 to 200. Code 213 has no ladder,
// and its knob's 249.6 rounds to 250.
inline constexpr PatternButton kBuleriasAl12Patterns[] = {
    {LoopCode{2}, 160, 260, 200, "Audiobuleriasen120200", 60, 200},
    {LoopCode{211}, 180, 250, 220, "Audiobuleriasen121220", 65, 210},
    {LoopCode{212}, 160, 240, 190, "Audiobuleriasen122190", 65, 195},
    {LoopCode{213}, 230, 260, 250, "Audiobuleriasen123250", 98, 250},
};
// Through code 2 this panel leans on the palo's own recordings: its palmas, cajón and nudillos
// ladders use the names of the base Bulerías al 12 loops from 160 upwards, leaving out 140.
// Renaming those samples means changing both recordings together. The shared names appear once in
// loopSpeedSamples, as it drops repeats. Code 213 opens at 250, which lies between its two block
// runs, 239 to 242 and 255 to 258, and so starts with kDefaultCallbackFrames.
inline constexpr LoopPanelPlan kBuleriasAl12Panel{
    "Loopsbuleriasen12", "loopsbuleriasen12_160", "Bulerías al 12", kBuleriasAl12Patterns};

// Bulerías al golpe and Jaleos
inline constexpr LoopRecording kBuleriasAlGolpeLoops[] = {
    {LoopCode::BuleriasAlGolpe, LadderKey::Instrument, byInstrument("AudioJaleos1", every(160, 240, 20)),
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {7000, 185, 185}, {7000, 255, 258}, {6144, 167, 167},
      {6144, 168, 168}, {6144, 175, 175}, {6144, 176, 176}, {6144, 192, 194}, {6144, 202, 204}, {6144, 225, 228},
      {6144, 239, 242}, {6000, 212, 212}, {6000, 214, 214}, {6000, 215, 215}, {3000, 183, 183}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Bulerías al golpe", Meter::Twelve, "al golpe", "x. x. A. x. xo R. x. A. x. A. xo R.", 0.5,
      "every count struck, golpes on 6 and 12 each lifted into by a clap off the beat: the jaleo's straight drive"}},
    {LoopCode{41}, LadderKey::Single, {},
     {{8000, 175, 175}, {8000, 176, 176}, {7000, 184, 184}, {7000, 185, 185}, {3000, 161, 161}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías al golpe", Meter::Twelve, "contratiempo", ".o .o A. .o .o A. .o A. .o A. .o R.", 0.5,
      "the beat left silent, claps off it, the accents and the golpe on 12 on it"}},
    {LoopCode{42}, LadderKey::Single, {},
     {{6144, 192, 194}, {6144, 202, 202}, {6144, 203, 203}, {6144, 225, 228}, {6000, 204, 204}, {6000, 212, 215}},
     kDefaultCallbackFrames,
     {"Bulerías al golpe", Meter::Twelve, "remate", "x. x. A. x. x. R. .. R. .. R. .. ..", 0.5,
      "the remate: golpes on 6, 8 and 10 and the stop before 12"}},
    {LoopCode{43}, LadderKey::Single, {},
     {{7000, 184, 184}, {7000, 185, 185}, {6144, 192, 194}, {6144, 202, 204}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías al golpe", Meter::Twelve, "a seis", "x. x. Ao x. x. Ao x. x. Ao x. x. Ao", 0.5,
      "the bulería in halves of six, accents on 3 and 6 of each, clapped back off the beat"}},
    {LoopCode{44}, LadderKey::Single, single("AudioBuleriasalgolpe1", {160, 180, 200}, {170, 190}),
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {6144, 167, 167}, {6144, 168, 168}, {6144, 175, 175},
      {6144, 176, 176}, {6144, 192, 192}, {6144, 193, 193}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías al golpe", Meter::Twelve, "sordas", "so so So so so So so So so So so So", 0.5,
      "muted hands under the five accents, to sing over"}},
};

// In the first row the limits run downwards, from 200 to 160, so code that reads them cannot take
// minimum for the smaller one. The knob rule still holds with the negative span: 200 - 40 * 75 /
// 150 = 180, the base tempo. That 180 lies between code 44's boundaries 170 and 190 and gives
// AudioBuleriasalgolpe1180. The other codes have no ladder. Their knobs round to the nearest
// tempo: 180 + 30 * 84 / 150 = 196.8 becomes 197, and 160 + 30 * 76 / 150 = 175.2 becomes 175,
// beside a base of 178.
inline constexpr PatternButton kBuleriasAlGolpePatterns[] = {
    {LoopCode{44}, 200, 160, 180, "AudioBuleriasalgolpe1180", 75, 180},
    {LoopCode{42}, 190, 230, 210, "AudioBuleriasalgolpe2210", 75, 210},
    {LoopCode{43}, 180, 210, 197, "AudioBuleriasalgolpe4197", 84, 197},
    {LoopCode{41}, 160, 190, 178, "AudioBuleriasalgolpe3178", 76, 175},
};
// As on the Tangos panel, the rows are not in the order of the codes: patron1 is code 44 and
// patron4 code 41. For code 41 the difference between base and knob tempo also decides the block
// size: 178 is in none of its runs and takes kDefaultCallbackFrames, while the knob's 175 has a
// run of 8000 frames. Code 42 opens at 210, also outside its runs, and gets 6000 frames from 212
// to 215.
inline constexpr LoopPanelPlan kBuleriasAlGolpePanel{
    "Loopsbuleriasalgolpe", "loopsbuleriasalgolpe_157", "Bulerías al golpe", kBuleriasAlGolpePatterns};

// Bulerías de Jerez
inline constexpr LoopRecording kBuleriasDeJerezLoops[] = {
    {LoopCode::BuleriasDeJerez, LadderKey::Instrument, byInstrument("AudioBulerias3", every(160, 260, 20)),
     {{8000, 161, 161}, {7000, 160, 160}, {7000, 184, 184}, {7000, 255, 258}, {6144, 167, 167}, {6144, 168, 168},
      {6144, 175, 175}, {6144, 176, 176}, {6144, 192, 192}, {6144, 193, 193}, {6144, 202, 204}, {6144, 225, 228},
      {6144, 239, 242}, {6000, 214, 214}, {6000, 215, 215}, {3000, 183, 183}, {3000, 213, 213}},
     kDefaultCallbackFrames,
     {"Bulerías de Jerez", Meter::Twelve, "de Jerez", "s. s. Ao s. s. Ao xo A. xo A. .o R.", 0.5,
      "muted first counts, a clap off the beat after 3 and 6, the second half driving, a breath on 11 before 12"}},
    {LoopCode{231}, LadderKey::Single,
     single("AudioBuleriasJerez1", every(180, 250, 10), {185, 195, 205, 215, 225, 235, 245}),
     {{8000, 225, 225}, {7000, 184, 184}, {7000, 185, 185}, {6144, 192, 194}, {6144, 202, 204}, {6144, 226, 228},
      {6144, 239, 242}, {6000, 212, 215}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías de Jerez", Meter::Twelve, "contratiempo", ".o .o A. .o .o A. .o A. .o A. .o A.", 0.5,
      "the hands only off the beat and on the accents"}},
    {LoopCode{233}, LadderKey::Single, {},
     {{8000, 204, 204}, {8000, 210, 210}, {8000, 211, 211}, {8000, 225, 225}, {6144, 192, 195}, {6144, 201, 203},
      {6144, 226, 229}},
     kJerezPattern2OtherBlocks,
     {"Bulerías de Jerez", Meter::Twelve, "remate", "s. s. Ao s. s. R. .. R. .. R. .. ..", 0.5,
      "golpes on 6, 8 and 10 and the stop"}},
    {LoopCode{234}, LadderKey::Single, single("AudioBuleriasJerez4", {220, 240}, {225}),
     {{6144, 225, 228}, {6144, 239, 242}, {6000, 212, 215}},
     kDefaultCallbackFrames,
     {"Bulerías de Jerez", Meter::Twelve, "a seis", "x. x. Ao x. x. Ao x. x. Ao x. x. Ao", 0.5,
      "two halves of six"}},
    {LoopCode{235}, LadderKey::Single, single("AudioBuleriasJerez6", {230, 250}, {240}),
     {{7000, 255, 258}, {6144, 225, 228}, {6144, 239, 242}, {6000, 212, 215}},
     kDefaultCallbackFrames,
     {"Bulerías de Jerez", Meter::Twelve, "sordas", "so so So so so So so So so So so So", 0.5,
      "muted hands under the accents"}},
    {LoopCode{236}, LadderKey::Single, {},
     {{8000, 225, 225}, {7000, 184, 184}, {7000, 185, 185}, {6144, 192, 194}, {6144, 202, 204}, {6144, 226, 228},
      {6144, 239, 239}, {6144, 240, 240}, {6000, 212, 215}, {3000, 183, 183}},
     kDefaultCallbackFrames,
     {"Bulerías de Jerez", Meter::Twelve, "cierre", "s. s. Ao s. s. Ao xo A. xo R. R. R.", 0.5,
      "golpes on 10, 11 and 12 close it"}},
};

// Two ladders here part away from their midpoint or close to a knob's tempo, so limits and
// boundaries should be read together. Code 234 changes from 220 to 240 at 225 instead of 230, so
// its knob's 230 and its base of 240 both give AudioBuleriasJerez4240. Code 235 changes at 240,
// and 210 + 60 * 90 / 150 = 246 as well as 250 take the upper rung; 270 lies past the ladder and
// stays on it. Code 231's knob gives 219.7, written 220, inside the band from 215 to 225. Codes
// 233 and 236 have no ladder.
inline constexpr PatternButton kBuleriasDeJerezPatterns[] = {
    {LoopCode{231}, 180, 250, 220, "AudioBuleriasJerez1220", 85, 220},
    {LoopCode{233}, 190, 230, 210, "AudioBuleriasJerez3210", 75, 210},
    {LoopCode{234}, 210, 250, 240, "AudioBuleriasJerez4240", 75, 230},
    {LoopCode{235}, 210, 270, 250, "AudioBuleriasJerez6250", 90, 246},
    {LoopCode{236}, 180, 240, 210, "AudioBuleriasJerez5210", 75, 210},
};
// The second row is the pattern kJerezPattern2OtherBlocks is named after, so moving code 233 to
// another row would make that name misleading. It is the one recording here whose fallback is not
// kDefaultCallbackFrames: at its base of 210 code 233 has a run of 8000 frames, but at 220, which
// no run holds, it gets 6000. Code 236 opens at 210 too, finds no run there and takes the usual
// default, so the two buttons use different sizes at the same tempo.
inline constexpr LoopPanelPlan kBuleriasDeJerezPanel{
    "Loopsbuleriasdejerez", "loopsbuleriasdejerez_138", "Bulerías de Jerez", kBuleriasDeJerezPatterns};

}  // namespace velzora
