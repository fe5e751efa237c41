#pragma once

#include <QString>

// This machine's name as the system reports it, or the empty text.
QString localHostName();

// Whether the text is a numeric IPv4 or IPv6 address of this machine: a loopback address or
// one given to one of its network interfaces. A name is never looked up.
bool isOwnAddress(const QString& text);

// A TCP port nobody uses on any of this machine's addresses at the moment, or 0.
int freeTcpPort();
