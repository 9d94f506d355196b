#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carrovelox 3.0 - Menu"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Carrovelox 3.0 main program.\n"
        "Arguments: \"login\" \"password\" \"branch\" \"host\" \"module\" \"db password\" \"db name\" \"compression\""));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("args"), QStringLiteral("The eight quoted start-up arguments."), QStringLiteral("[args...]"));
    p.process(app);

    QMainWindow window;
    window.setObjectName(QStringLiteral("FORM_MENU"));
    window.setWindowTitle(QStringLiteral("Carrovelox 3.0 - Menu"));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
