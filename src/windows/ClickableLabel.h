#pragma once

#include <QLabel>

class QAccessibleInterface;

// A label that reports a click anywhere inside its box, like a button that looks like
// text. Screen readers see it as a button they can press.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // What screen readers see of a clickable label; installed once as an accessibility factory.
    static QAccessibleInterface* accessibleInterface(const QString& className, QObject* object);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
