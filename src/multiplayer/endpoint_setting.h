#pragma once

#include "platform/network_endpoint.h"

struct LauncherState;

// The "Address:" and "Port:" boxes are kept in the settings file's own section, which older
// copies ignore.
EndpointTexts storedEndpoint(LauncherState& state);
bool saveEndpoint(LauncherState& state, const EndpointTexts& texts, QString* reason);
