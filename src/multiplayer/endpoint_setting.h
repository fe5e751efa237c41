#pragma once

#include "platform/network_endpoint.h"

// The "Address:" and "Port:" boxes are kept in the settings file's own section, which older
// copies ignore. Each reads the settings file through its buffer (ReadSetting).
EndpointTexts storedEndpoint(const QString& inifile, QString& inibuf);
bool saveEndpoint(const QString& inifile, QString& inibuf, const EndpointTexts& texts,
                  QString* reason);
