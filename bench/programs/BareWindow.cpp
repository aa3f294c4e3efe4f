// The least that a Qt Quick program can be: an empty window of KelpaNuve's size.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1000; height: 800; visible: true }");
    return QGuiApplication::exec();
}
