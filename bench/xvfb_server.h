#pragma once

#include <QProcess>
#include <QString>

// A real X server of the benchmark's own, on a display it picked itself: windows are mapped
// and drawn there as on a desktop, unlike the offscreen platform.
class XvfbServer {
  public:
    XvfbServer() {
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QByteArray number;
        while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
            number += xvfb_.readAllStandardOutput();
        bool ok = false;
        const int n = number.trimmed().toInt(&ok);
        if (ok) display_ = QStringLiteral(":%1").arg(n);
    }
    ~XvfbServer() {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Empty when the server did not come up.
    QString display() const { return display_; }

  private:
    QProcess xvfb_;
    QString display_;
};
