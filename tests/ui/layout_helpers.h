// Small helpers the window tests share for reading a stored layout back.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The names of a widget's child widgets in the order they were created, which
// is also their stacking order: a later one lies above an earlier one.
inline QStringList childWidgetNames(const QWidget* parent) {
    QStringList names;
    for (const QObject* child : parent->children()) {
        if (child->isWidgetType()) {
            names << child->objectName();
        }
    }
    return names;
}

// Where each of the high score banner's two lines may have ink: apart from
// each other, clear of the picture's sides and inside the part of it that
// the window shows (its top 24 rows lie above the window, its bottom 11 below
// the picture's control).
inline const QRect kBannerFirstLine(4, 40, 473, 88);
inline const QRect kBannerSecondLine(4, 144, 473, 88);

// Where PICTURE differs from the bare fan the banner is lettered on, within
// AREA (the whole picture when empty): the box around the letters' ink.
inline QRect inkBox(const QImage& picture, const QImage& fan, QRect area = {}) {
    if (area.isEmpty()) {
        area = picture.rect();
    }
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((picture.pixel(x, y) | 0xff000000u) != (fan.pixel(x, y) | 0xff000000u)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}
