#pragma once
// Makes a computer rider of an AI bike the content built: the driver (AIMovementScript) on
// the bike's root, steering its navigation agent and spinning its visual wheels. The driver
// stays disabled until GO, when the run controller enables it.

namespace dg {

class AIMovementScript;
class BuiltAIBike;

AIMovementScript& equipAiRider(const BuiltAIBike& bike);

}  // namespace dg
