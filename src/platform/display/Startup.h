#pragma once

namespace quillo {

/// What has to be settled before the QGuiApplication is made.
void prepareProcess();

/// Fills in the screen's part of Capabilities. Needs the QGuiApplication.
void measureScreen();

} // namespace quillo
