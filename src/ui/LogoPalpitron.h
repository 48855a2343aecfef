#pragma once

#include <QWidget>

// The program's logo, painted rather than shipped as a picture: a football beside the name.
class LogoPalpitron : public QWidget {
    Q_OBJECT
public:
    explicit LogoPalpitron(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
