#pragma once

class Host;
class LegacyStore;

// "Clear Settings": after asking, removes what versions 1.0 to 3.0 left in the per-user
// store. The settings file is not touched.
void clearLegacySettings(Host& host, LegacyStore& store);
