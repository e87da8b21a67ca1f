// Placeholder until the generator lands.
#include <QGuiApplication>
#include <QDir>
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc > 1) QDir().mkpath(argv[1]);
  return 0;
}
