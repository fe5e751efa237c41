// The floor of the pass-through: a Qt program that starts another program and ends, with
// nothing else. Arguments: the program, then its arguments.
#include <QApplication>
#include <QProcess>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    args.removeFirst();
    const QString program = args.takeFirst();
    return QProcess::startDetached(program, args) ? 0 : 1;
}
