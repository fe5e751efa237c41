#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/splash_picture.h"

class QFrame;
class QLabel;
class QTimer;
class Host;

// The splash screen: a "LOADING" line that grows a dot every tick; on the thirtieth tick it
// hands over to the main window. A key or a click on its panel before then ends the program.
class frmSplash : public QWidget {
    Q_OBJECT
  public:
    // openMain runs once, on the thirtieth tick, after the splash has closed. With a picture
    // folder, the splash is shown from the picture kept there, or drawn and kept there for
    // the next start.
    frmSplash(Host& host, std::function<void()> openMain, QWidget* parent = nullptr,
              const QString& pictureFolder = {});

    void Form_Load();
    void Timer1_Timer();
    int ticks() const { return a_; }
    bool shownFromPicture() const;

    QTimer* Timer1;
    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* lblVersion;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* lblWarning;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ticksDue();
    void showPicture();
    SplashPicture keepPicture();
    void dropPicture();

    Host& host_;
    QString picturePath_;
    std::optional<SplashPicture> picture_;
    std::function<void()> openMain_;
    QElapsedTimer running_;  // since the timer started
    int a_ = 0;
};
