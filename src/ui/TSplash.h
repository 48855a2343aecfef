#pragma once

#include <QDialog>

class QTimer;

// The start-up window: the logo and the version for a few seconds. Only its timer closes it with
// OK; closing it any other way (Esc, the window system) means the program should not go on.
class TSplash : public QDialog {
    Q_OBJECT
public:
    static constexpr int IntervaloNormal = 4000;
    static constexpr int IntervaloDepuracao = 100;

    explicit TSplash(QWidget* parent = nullptr);

    // 100 ms when a marker named like the executable with ".dbg" stands beside it, else 4000 ms.
    static int IntervaloPara(const QString& executavel);
    QTimer* Timer1() const { return m_timer; }

    // Shows the window until its timer or the user closes it.
    int exec() override;

private slots:
    void Timer1Timer();

private:
    QTimer* m_timer;
};
