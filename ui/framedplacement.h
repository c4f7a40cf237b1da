// Places a window by its outer frame. A window's stored place is where the
// top-left corner of its frame goes, and its stored size is the size of the
// frame with the window inside; the window manager's frame is known only
// once it has framed the window, so the client area is fitted then.
//
// On X11 the frame is what the window manager reports in
// _NET_FRAME_EXTENTS; with no window manager the frame is the client area.
// Elsewhere (Wayland, where a client cannot place itself, and the offscreen
// platform) it is the frame that Qt knows of.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace quillbar {

class FramedPlacement : public QObject {
    Q_OBJECT
  public:
    enum class Taskbar { Entry, NoEntry };

    // From the window's first show on, its frame stands at `outer`. With
    // Taskbar::NoEntry the window stays off the taskbar and the pager.
    static void apply(QWidget* window, QRect outer, Taskbar taskbar = Taskbar::Entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FramedPlacement(QWidget* window, QRect outer, Taskbar taskbar);

    // Fits the window once the frame is known; tries again shortly if not.
    void fitWhenFramed();
    void fit(QMargins frame);
    void fitX11(QMargins frame);

    QWidget* window_;
    QRect outer_;
    Taskbar taskbar_;
    bool fitted_ = false;
    int attemptsLeft_ = 0;
};

}  // namespace quillbar
