#pragma once

// The blocks that will create their own variables (alarm memory, blinds,
// time switch, scene, heating curve, room controller, mixer, weather) offer
// "Variablen erzeugen ..." already; until the generation is built, pressing
// it records its call (StandInCalls.h) and then does what every block does
// after generating: select itself and refresh the variable window.
//
// Tests that read the recorded call; the change that builds the generation
// turns them into checks of what the user gets:
//   tests/blocks/ControlBlocksTest.cpp (GeneratingClassesOfferGeneration)

class FB_Base;

namespace GenerationStandIn {

// Records "<class>::generateVariables()" for the block's class.
void generate(FB_Base* block);

} // namespace GenerationStandIn
