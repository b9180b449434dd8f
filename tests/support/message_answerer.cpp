/*
 * Polls from a 5 ms timer, which keeps firing inside a message box's own event loop; modal widgets
 * of other kinds are left open.
 */
#include "tests/support/message_answerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageAnswerer::MessageAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen_.push_back({box->text().toStdString(), box->windowTitle().toStdString(), box->icon()});
        box->accept();
    });
    timer_.start();
}

MessageAnswerer::~MessageAnswerer() {
    timer_.stop();
}
