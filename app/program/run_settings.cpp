/*
 * Reads settings.ini once, when a RunSettings is made, and serves the window setup, the volumes
 * and the key map from that reading. keepWindow writes back only the window's frame and maximised
 * state. Problems found in the file or in its keys are printed to stderr and never stop the run.
 */
#include "app/program/run_settings.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "app/settings/file_replace.h"

namespace nk {
namespace {

void report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::fprintf(stderr, "nokturo: %s\n", problem.c_str());
}

}  // namespace

RunSettings::RunSettings() : file_(loadSettingsFile(kSettingsFile)) { report(file_.read.problems); }

WindowSetup RunSettings::windowSetup(const std::string& title, int width, int height) const {
  const PlayerSettings& s = file_.read.settings;
  return {.title = title,
          .pictureWidth = width,
          .pictureHeight = height,
          .frame = s.window,
          .maximised = s.maximised,
          .scaling = s.scaling};
}

void RunSettings::applyTo(FormOptions& options) const {
  options.musicVolume = file_.read.settings.musicVolume;
  options.effectsVolume = file_.read.settings.effectsVolume;
}

KeyMap RunSettings::keyMap() const {
  std::vector<std::string> problems;
  KeyMap keys = makeKeyMap(file_.read.settings.keys, problems);
  report(problems);
  return keys;
}

void RunSettings::keepWindow(const WindowHost& window) const {
  if (!file_.writable) return;
  PlayerSettings now = file_.read.settings;
  now.window = window.frame();
  now.maximised = window.maximised();
  // The new text is made from the file as it was read with only the window's fields changed. An
  // unmoved window therefore yields the same text and causes no write.
  const std::string text = settingsText(file_.text, now);
  if (text == file_.text) return;
  try {
    replaceFile(kSettingsFile, text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nokturo: %s\n", e.what());
  }
}

}  // namespace nk
