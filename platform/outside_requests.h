#pragma once
#include <functional>
#include <string>

namespace nk {

// What whoever runs the game may ask of it at any moment, besides the signals of run_signals.h:
// a browser's page reads the game's snapshot (window.nokturo.snapshot()), and asks it to save the
// player's files when the page is hidden, since a page is left without any close box. The run
// offers each; an empty function takes the offer back.
void offerSnapshot(std::function<std::string()> make);
void offerSave(std::function<void()> save);

// The snapshot now; empty while no run offers one.
std::string offeredSnapshot();
// Saves as offered; nothing while no run offers it.
void saveAsOffered();

}  // namespace nk
