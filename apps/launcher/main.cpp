#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carrovelox 3.0"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Carrovelox 3.0 launcher: login, company and module choice."));
    p.addHelpOption();
    p.process(app);

    QMainWindow window;
    window.setObjectName(QStringLiteral("Form_Carrovelox"));
    window.setWindowTitle(QStringLiteral("Carrovelox 3.0"));
    auto *label = new QLabel(QStringLiteral("Carrovelox 3.0"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
