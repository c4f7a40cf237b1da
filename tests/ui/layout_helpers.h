// Small helpers the window tests share for reading a stored layout back.
#pragma once

#include <QObject>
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
