#pragma once

#include "engine/Time.h"

namespace velko {

class AssetManager;
class Node;
class Scheduler;
struct Ports;

// The engine that is running, as the modules that its own header includes reach it: through these, and not
// through `engine()`, so that none of them needs the engine's header. Each throws std::logic_error while no
// engine runs.

/// The time since the engine started, which moves only with frames.
Seconds engineTime();
Scheduler& engineScheduler();
const Ports& enginePorts();
/// Where pictures and sounds are looked up by name; null for nowhere.
const AssetManager* engineAssets();
/// Hands a node that has left the tree to the engine, which destroys it after the frame.
void dropAfterFrame(Node* node);

}  // namespace velko
