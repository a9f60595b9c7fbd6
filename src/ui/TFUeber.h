#pragma once

#include <QWidget>

class QCloseEvent;
class QPushButton;

namespace zensoria {

// The about window: program name, version, author and contact line.
class TFUeber : public QWidget {
    Q_OBJECT
public:
    explicit TFUeber(QWidget *mainWindow);

public slots:
    void BzurueckClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *mainWindow_;
    QPushButton *Bzurueck = nullptr;
};

} // namespace zensoria
