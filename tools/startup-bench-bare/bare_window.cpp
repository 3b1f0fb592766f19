// The least a Qt Widgets program does to show a window: one of a fixed size with four buttons.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(673, 273);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
        button->setGeometry(8 + i * 166, 8, 158, 257);
    }
    window.show();
    return QApplication::exec();
}
